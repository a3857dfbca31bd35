#pragma once
// The bytes of a route's announcement file ("12tp.csv") for the voice tape:
// Shift_JIS, one line per announcement ended by CR LF, each line
//   "text",advance,sound
// The text is quoted so that commas may stand in it (it cannot hold a quote).
// The first announcement is spoken at the first stop, where the panel already
// shows it (advance 0); every later one also steps the panel on (advance 1).
// Every announcement asks for the first pre-announcement sound (sound 1).

#include <QByteArray>
#include <QStringList>

namespace yoruka::gtfs {

// lossy receives the texts that had characters Shift_JIS cannot hold ("?").
QByteArray announcementFileBytes(const QStringList &texts, QStringList *lossy = nullptr);

} // namespace yoruka::gtfs
