// Names and texts the user did not change go back into the route's files
// with the bytes they were read with; a changed one takes the form the files
// already use for a character code page 932 has two codes for.

#include "tools/editor/RouteDocument.h"
#include "tools/editor/editor_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

using testing::readAll;
using testing::writeAll;

void appendInt16(QByteArray &bytes, int v)
{
    bytes.append(char(v & 0xFF));
    bytes.append(char((v >> 8) & 0xFF));
}

// A fare data file of these names (code page 932 bytes), stop k issuing
// ticket k, a fare of 170 from ticket 1 everywhere after the first stop.
QByteArray fareFile(const std::vector<QByteArray> &names)
{
    QByteArray bytes;
    appendInt16(bytes, int(names.size()));
    for (std::size_t k = 0; k < names.size(); ++k) {
        appendInt16(bytes, int(names[k].size()));
        bytes += names[k];
        appendInt16(bytes, int(k + 1));
        for (int i = 1; i <= 150; ++i)
            appendInt16(bytes, i == 1 && k > 0 ? 170 : 0);
    }
    return bytes;
}

// 丨 as the NEC-selected ED 4C (iconv writes the IBM FA 68), ∵ as the NEC
// row-13 87 9A (iconv writes 81 E6), ⅰ as the IBM FA 40.
const QByteArray kNecSelected = QByteArray("\xED\x4C", 2);
const QByteArray kNecRow13 = QByteArray("\x87\x9A", 2);
const std::vector<QByteArray> kNames{
    QByteArray("\x96\x6B", 2) + kNecSelected + QByteArray("\x89\x77", 2), // 北丨駅
    kNecRow13 + QByteArray("\x92\xAC", 2),                                // ∵町
    QByteArray("\xFA\x40", 2) + QByteArray("\x8C\xF6\x89\x80", 4),        // ⅰ公園
};
// Leading blanks before unquoted texts, blanks around a quoted one, a quoted
// text with a comma, flags with blanks, a last line without its line end.
const QByteArray kAnnouncements = "  " + QByteArray("\x8E\x9F\x82\xCD", 4) + ",0,1\r\n" + "\"  x, y\" ,1, 2\r\n"
                                  + QByteArray("\x8F\x49\x93\x5F", 4) + kNecSelected + ",1,3";

class RouteBytes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(in.isValid() && out.isValid());
        ASSERT_TRUE(writeAll(in.filePath(QStringLiteral("8.hy3")), fareFile(kNames)));
        ASSERT_TRUE(writeAll(in.filePath(QStringLiteral("8tp.csv")), kAnnouncements));
        QString error;
        ASSERT_TRUE(document.open(in.filePath(QStringLiteral("8.hy3")), &error)) << error.toStdString();
    }

    QByteArray saved(const char *suffix)
    {
        QString error;
        EXPECT_TRUE(document.saveAs(out.path(), QStringLiteral("8"), &error)) << error.toStdString();
        return readAll(out.filePath(QStringLiteral("8") + QString::fromLatin1(suffix)));
    }

    QTemporaryDir in;
    QTemporaryDir out;
    RouteDocument document;
};

TEST_F(RouteBytes, EditsThatCancelOutSaveByteIdentical)
{
    const QString name = document.stop(0).row.StopName;
    ASSERT_TRUE(document.setStopField(0, NameField, QStringLiteral("北口")));
    ASSERT_TRUE(document.setStopField(0, NameField, name)); // typed back
    ASSERT_TRUE(document.setStopField(2, NameField, QStringLiteral("公園")));
    document.undoStack()->undo();
    document.setAnnouncementText(1, QStringLiteral("別の文"));
    document.undoStack()->undo();
    document.moveStop(1, 1);
    document.undoStack()->undo();
    EXPECT_EQ(saved(".hy3"), fareFile(kNames));
    EXPECT_EQ(saved("tp.csv"), kAnnouncements);
}

TEST_F(RouteBytes, AChangedNameOrTextTakesTheFormsTheFilesUse)
{
    ASSERT_TRUE(document.setStopField(1, NameField, document.stop(0).row.StopName.mid(1, 1) + u'∵'));
    std::vector<QByteArray> names = kNames;
    names[1] = kNecSelected + kNecRow13;
    EXPECT_EQ(saved(".hy3"), fareFile(names));

    // One record changed: the others keep their lines as they were.
    document.setAnnouncementText(0, QStringLiteral("丨∵"));
    const QByteArray tape = saved("tp.csv");
    EXPECT_TRUE(tape.startsWith("\"" + kNecSelected + kNecRow13 + "\",0,1\r\n")) << tape.toHex().toStdString();
    EXPECT_TRUE(tape.endsWith("\"  x, y\" ,1, 2\r\n" + QByteArray("\x8F\x49\x93\x5F", 4) + kNecSelected + ",1,3"))
        << tape.toHex().toStdString();
}

} // namespace
} // namespace yoruka::editor
