#pragma once

namespace yoruka::app {

// While alive, a fatal message from Qt (in practice: no platform plugin could
// reach a display) ends the process with a plain explanation and exit status 1
// instead of Qt's abort and core dump. Kept only around QApplication's
// construction, where the display is opened.
class NoDisplayMessage
{
public:
    explicit NoDisplayMessage(const char *program);
    ~NoDisplayMessage();
    NoDisplayMessage(const NoDisplayMessage &) = delete;
    NoDisplayMessage &operator=(const NoDisplayMessage &) = delete;
};

} // namespace yoruka::app
