#pragma once
// Reading options' values that must be numbers in a range, or of some form:
// every value given is checked, the last one counts.

#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

namespace yoruka::tools {

// Takes one value as typed into the tool's options and says whether it may stand there.
using ValueReader = std::function<bool(const QString &)>;

// Empty when every value of the named options is taken by its reader, else
// "bad value for --name: value" for the first one refused.
QString readOptionValues(const QCommandLineParser &parser,
                         std::initializer_list<std::pair<const char *, ValueReader>> readers);

} // namespace yoruka::tools
