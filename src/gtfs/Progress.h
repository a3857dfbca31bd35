#pragma once
// How far a long feed read or import has come, told now and then on the
// thread doing it: false stops the work, which then fails with stoppedText().

#include <QString>

#include <functional>

namespace yoruka::gtfs {

// done and total in the work's own unit (bytes read, stops imported); total
// 0 when it is not known.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The error of a read or import its Progress stopped.
QString stoppedText();

} // namespace yoruka::gtfs
