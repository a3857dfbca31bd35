#include "app/StoredPanelPicture.h"

#include "panel/BuiltInPanelPicture.h"

#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace yoruka::app {

namespace {
const QString kStored = QStringLiteral(":/yoruka/builtin-panel.rgb32");

// Whether [begin, end) lies in one read-only mapping of a file: only such
// pages come back as they were after being given up (others would come back
// as zeros).
bool inReadOnlyFile(std::uintptr_t begin, std::uintptr_t end)
{
    std::FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return false;
    bool found = false;
    // "start-end perms offset dev inode path"
    unsigned long from = 0, to = 0, inode = 0;
    char perms[8] = {};
    char *line = nullptr;
    std::size_t room = 0;
    while (getline(&line, &room, maps) > 0) {
        if (std::sscanf(line, "%lx-%lx %7s %*x %*s %lu", &from, &to, perms, &inode) == 4 && begin >= from
            && begin < to) {
            found = end <= to && std::strchr(perms, 'w') == nullptr && inode != 0;
            break;
        }
    }
    std::free(line);
    std::fclose(maps);
    return found;
}
} // namespace

QImage storedPanelPicture()
{
    constexpr int bytesPerLine = panel::kPanelPictureWidth * 4;
    const QResource stored(kStored);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression
        || stored.size() != qint64(bytesPerLine) * panel::kPanelPictureHeight)
        return panel::builtInPanelPicture();
    // The image reads the resource's bytes where they lie; painting on it
    // would copy them first.
    return QImage(stored.data(), panel::kPanelPictureWidth, panel::kPanelPictureHeight, bytesPerLine,
                  QImage::Format_RGB32);
}

void releaseStoredPanelPicture()
{
    const QResource stored(kStored);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return;
    // Only the pages wholly inside the pixels: the bytes around them are others'.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(stored.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + std::uintptr_t(stored.size())) / page * page;
    if (end > first && inReadOnlyFile(first, end))
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}

} // namespace yoruka::app
