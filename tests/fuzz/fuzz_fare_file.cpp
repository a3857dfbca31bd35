// The fare data file through the reader and the load step of a route setting:
// whatever the bytes, a load either fills the table consistently or leaves an
// earlier route's table as it was; what the whole-file reader accepts encodes
// and reads back to the same rows.
#include "fuzz_check.h"

#include "board/FareData.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace yoruka::board;

namespace {

QString writeInput(const std::uint8_t *data, std::size_t size)
{
    // In memory when the machine has a tmpfs there: the target writes every input.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/yoruka-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/yoruka-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("12.hy3"));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        FUZZ_CHECK(n > 0);
        done += std::size_t(n);
    }
    ::close(fd);
    return path;
}

// A board that an earlier route setting filled.
const FareBoardState &earlierRoute()
{
    static const FareBoardState state = [] {
        FareBoardState s;
        for (int r = 1; r <= 3; ++r) {
            SetFareData(s.table, r, 1, QStringLiteral("前の系統%1").arg(r));
            SetFareData(s.table, r, 3, std::int16_t(100 * r));
        }
        s.RowCount = 3;
        s.CurrentRow = 2;
        return s;
    }();
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = writeInput(data, size);

    for (const std::int16_t section : {std::int16_t(1), std::int16_t(2), std::int16_t(300)}) {
        FareBoardState state = earlierRoute();
        const FareLoadResult r = LoadFareFile(state, fareFilePath(QFileInfo(path).path(), QStringLiteral("0012")),
                                              section);
        if (r.outcome == FareLoadOutcome::Accepted) {
            FUZZ_CHECK(r.message.isEmpty());
            FUZZ_CHECK(state.RowCount >= 1 && state.RowCount <= kFareRows);
            FUZZ_CHECK(state.CurrentRow == section - 1 && state.CurrentRow < state.RowCount);
            for (int row = state.RowCount + 1; row <= kFareRows; ++row)
                FUZZ_CHECK(state.table.row(row) == FareRow{});
        } else {
            FUZZ_CHECK(!r.message.isEmpty());
            FUZZ_CHECK(state.table == earlierRoute().table);
            FUZZ_CHECK(state.RowCount == earlierRoute().RowCount && state.CurrentRow == earlierRoute().CurrentRow);
        }
    }

    std::vector<FareRow> rows;
    QString error;
    if (!readFareFile(path, rows, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(rows.size() <= std::size_t(kFareRows));
    QByteArray again;
    if (!encodeFareFile(rows, again, error))
        return 0; // a name of bytes that are no code page 932: refused, never written wrongly
    std::vector<FareRow> back;
    FUZZ_CHECK(readFareFile(
        writeInput(reinterpret_cast<const std::uint8_t *>(again.constData()), std::size_t(again.size())), back, error));
    FUZZ_CHECK(back == rows);
    return 0;
}
