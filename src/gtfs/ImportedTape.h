#pragma once
// The voice tape of an imported route, one announcement per stop. The first is
// spoken at the first stop, where the panel already shows it (advance 0); every
// later one also steps the panel on (advance 1). Every announcement asks for
// the first pre-announcement sound (sound 1).

#include "board/AnnouncementFile.h"

#include <QStringList>

#include <vector>

namespace yoruka::gtfs {

std::vector<board::AnnouncementRecord> importedTapeRecords(const QStringList &texts);

} // namespace yoruka::gtfs
