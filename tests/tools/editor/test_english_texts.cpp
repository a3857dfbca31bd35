// The English announcement of each record in the editor: made from the
// Japanese text until one is typed, edited in the 放送 sheet's own column,
// carried with its record wherever the record goes, kept in recovery copies
// and saved into the route's English texts file only when the route has one.

#include "editor_fixture.h"

#include "board/EnglishAnnouncements.h"
#include "tools/editor/AnnouncementsModel.h"
#include "tools/editor/RecoveryCopy.h"
#include "tools/editor/RouteDocument.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

using testing::numberedRoute;

const QString kCityHall = QStringLiteral("The next stop is City Hall.");

using testing::readAll;
using testing::writeAll;

class EnglishTexts : public ::testing::Test
{
protected:
    EnglishTexts()
    {
        document.replaceContent(numberedRoute(4), QStringLiteral("start"));
        document.undoStack()->clear();
    }

    QModelIndex english(int row) const { return model.index(row, AnnouncementsModel::EnglishColumn); }
    int steps() { return document.undoStack()->count(); }
    QString path(const QString &name) const { return dir.filePath(name); }
    // The route saved as route 12 of the folder, and opened again from it.
    void saveAndReopen()
    {
        QString error;
        ASSERT_TRUE(document.saveAs(dir.path(), QStringLiteral("12"), &error)) << error.toStdString();
        ASSERT_TRUE(document.open(path(QStringLiteral("12.hy3")), &error)) << error.toStdString();
    }

    RouteDocument document;
    AnnouncementsModel model{document};
    QTemporaryDir dir;
};

TEST_F(EnglishTexts, ShowsTheMadeTextGreyedUntilOneIsTypedAndBlankingMakesItAgain)
{
    EXPECT_EQ(model.headerData(AnnouncementsModel::EnglishColumn, Qt::Horizontal).toString(),
              QStringLiteral("英語の放送"));
    const QString made = QStringLiteral("The next stop is {停留所2}.");
    EXPECT_EQ(english(1).data().toString(), made);
    EXPECT_TRUE(english(1).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(english(3).data().toString(), QStringLiteral("The next stop is {停留所4}, the last stop."));

    // The made text follows the Japanese one; one of another form makes none.
    ASSERT_TRUE(document.setStopField(1, ReadingField, QStringLiteral("ほんちょう")));
    EXPECT_EQ(english(1).data().toString(), QStringLiteral("The next stop is {ほんちょう}."));
    ASSERT_TRUE(model.setData(model.index(2, AnnouncementsModel::TextColumn), QStringLiteral("まもなく発車します。")));
    EXPECT_EQ(english(2).data(Qt::EditRole).toString(), QString());
    EXPECT_TRUE(document.englishIsMade(2));

    // Typed: one step, shown as typed; undone, made again.
    const int before = steps();
    ASSERT_TRUE(model.setData(english(1), kCityHall));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(english(1).data().toString(), kCityHall);
    EXPECT_FALSE(english(1).data(Qt::FontRole).isValid());
    EXPECT_EQ(document.announcement(1).english, kCityHall);
    document.undoStack()->undo();
    EXPECT_TRUE(document.englishIsMade(1));
    document.undoStack()->redo();
    EXPECT_EQ(document.englishText(1), kCityHall);

    // Blanked, the made one is back, as one more step.
    ASSERT_TRUE(model.setData(english(1), QString()));
    EXPECT_TRUE(document.englishIsMade(1));
    EXPECT_EQ(english(1).data().toString(), QStringLiteral("The next stop is {ほんちょう}."));

    // The made text typed over itself changes nothing.
    const int unchanged = steps();
    ASSERT_TRUE(model.setData(english(1), english(1).data(Qt::EditRole)));
    EXPECT_EQ(steps(), unchanged);
    EXPECT_TRUE(document.englishIsMade(1));
}

TEST_F(EnglishTexts, JapaneseOnlyIsAnEmptyTextGivenInOneStep)
{
    const int before = steps();
    ASSERT_TRUE(model.sayJapaneseOnly({0, 2, 2}));
    EXPECT_EQ(steps(), before + 1);
    for (const int row : {0, 2}) {
        EXPECT_EQ(document.announcement(row).english, QString()) << row;
        EXPECT_EQ(document.englishText(row), QString());
        // Shown as a note, copied as blank.
        EXPECT_FALSE(english(row).data().toString().isEmpty());
        EXPECT_EQ(english(row).data(Qt::EditRole).toString(), QString());
    }
    EXPECT_TRUE(document.englishIsMade(1));
    EXPECT_FALSE(model.sayJapaneseOnly({0, 2}));
    EXPECT_EQ(steps(), before + 1);
    // Blanking the cell makes the English again.
    ASSERT_TRUE(model.setData(english(0), QString()));
    EXPECT_TRUE(document.englishIsMade(0));
    EXPECT_FALSE(document.englishText(0).isEmpty());
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_TRUE(document.englishIsMade(2));
}

TEST_F(EnglishTexts, TypedTextsGoWithTheirRecordsThroughStopEdits)
{
    document.setEnglishText(1, kCityHall);
    document.setEnglishText(2, QString());
    const auto givenAt = [this] {
        std::vector<std::optional<QString>> given;
        for (int i = 0; i < document.announcementCount(); ++i)
            given.push_back(document.announcement(i).english);
        return given;
    };
    const std::optional<QString> made;
    const auto start = givenAt();

    ASSERT_TRUE(document.insertStops(1, 2));
    EXPECT_EQ(givenAt(), (std::vector<std::optional<QString>>{made, made, made, kCityHall, QString(), made}));
    ASSERT_TRUE(document.moveStop(3, -1));
    EXPECT_EQ(givenAt(), (std::vector<std::optional<QString>>{made, made, kCityHall, made, QString(), made}));
    ASSERT_TRUE(document.removeStops(2, 2));
    EXPECT_EQ(givenAt(), (std::vector<std::optional<QString>>{made, made, made, QString(), made}));
    document.regenerateAnnouncements();
    EXPECT_EQ(givenAt(), (std::vector<std::optional<QString>>{made, made, made, QString(), made}));

    while (document.undoStack()->canUndo() && document.undoStack()->index() > 2)
        document.undoStack()->undo();
    EXPECT_EQ(givenAt(), start);
}

TEST_F(EnglishTexts, ARouteWithoutTheFileSavesWithoutOne)
{
    saveAndReopen();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("12tp.en.csv"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // Opened again and saved, still none.
    saveAndReopen();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("12tp.en.csv"))));

    // A text typed makes the file, with only the typed records in it.
    document.setEnglishText(1, kCityHall);
    document.setEnglishText(3, QString());
    saveAndReopen();
    EXPECT_EQ(readAll(path(QStringLiteral("12tp.en.csv"))),
              QByteArray("record,text\r\n2,The next stop is City Hall.\r\n4,\r\n"));
    EXPECT_EQ(document.englishText(1), kCityHall);
    EXPECT_EQ(document.announcement(3).english, QString());
    EXPECT_TRUE(document.englishIsMade(0));
    EXPECT_TRUE(document.isClean());

    // Every text made again: the file the route has is written with its header only.
    document.setEnglishText(1, std::nullopt);
    document.setEnglishText(3, std::nullopt);
    saveAndReopen();
    EXPECT_EQ(readAll(path(QStringLiteral("12tp.en.csv"))), QByteArray("record,text\r\n"));
}

TEST_F(EnglishTexts, AFileReadAndNotChangedIsWrittenBackAsItWas)
{
    saveAndReopen();
    // A byte order mark, LF line ends, the rows out of order, one past the last record.
    const QByteArray asWritten = "\xEF\xBB\xBFrecord,text\n3,Third.\n1,First.\n9,Past the last.";
    ASSERT_TRUE(writeAll(path(QStringLiteral("12tp.en.csv")), asWritten));
    QString error;
    ASSERT_TRUE(document.open(path(QStringLiteral("12.hy3")), &error)) << error.toStdString();
    EXPECT_EQ(document.englishText(0), QStringLiteral("First."));
    EXPECT_EQ(document.englishText(2), QStringLiteral("Third."));

    // Another file's edit saves this one as it was.
    ASSERT_TRUE(document.setStopField(0, NameField, QStringLiteral("始発")));
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_EQ(readAll(path(QStringLiteral("12tp.en.csv"))), asWritten);

    // A text changed writes the file anew.
    document.setEnglishText(2, QStringLiteral("Third stop."));
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_EQ(readAll(path(QStringLiteral("12tp.en.csv"))), QByteArray("record,text\r\n1,First.\r\n3,Third stop.\r\n"));
}

TEST_F(EnglishTexts, AFileThatCannotBeReadRefusesTheRoute)
{
    saveAndReopen();
    ASSERT_TRUE(writeAll(path(QStringLiteral("12tp.en.csv")), "record,text\r\nx,no record\r\n"));
    QString error;
    EXPECT_FALSE(document.open(path(QStringLiteral("12.hy3")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("12tp.en.csv"))) << error.toStdString();
}

TEST_F(EnglishTexts, RecoveryCopiesKeepTheTypedTextsAndStayAsTheyWereWithoutThem)
{
    RecoveryCopy copy;
    copy.content = document.content();
    copy.written = QDateTime::currentDateTimeUtc();
    // A copy of a route without them has no field for them.
    EXPECT_FALSE(recoveryBytes(copy).contains("english"));

    copy.content.announcements[1].english = kCityHall;
    copy.content.announcements[2].english = QString();
    RecoveryCopy back;
    QString error;
    ASSERT_TRUE(recoveryFromBytes(recoveryBytes(copy), back, error)) << error.toStdString();
    EXPECT_EQ(back.content.announcements[1].english, kCityHall);
    EXPECT_EQ(back.content.announcements[2].english, QString());
    EXPECT_FALSE(back.content.announcements[0].english.has_value());
    EXPECT_EQ(back, copy);

    // A field of another kind is no copy.
    QByteArray broken = recoveryBytes(copy);
    broken.replace("\"english\":\"\"", "\"english\":1");
    EXPECT_FALSE(recoveryFromBytes(broken, back, error));
}

} // namespace
} // namespace yoruka::editor
