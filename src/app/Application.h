#pragma once

namespace yoruka::app {

// Builds the three windows, runs the start-up sequence and the event loop.
int run(int argc, char **argv);

} // namespace yoruka::app
