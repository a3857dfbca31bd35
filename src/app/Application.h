#pragma once

#include <functional>

namespace yoruka::app {

class Program;

// Builds the three windows, runs the start-up sequence and the event loop.
// started, when given, is called once the start-up sequence is over, before
// the event loop (for the start-up measurements).
int run(int argc, char **argv, const std::function<void(Program &)> &started = {});

} // namespace yoruka::app
