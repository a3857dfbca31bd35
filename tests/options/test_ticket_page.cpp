// The ticket-preview page: loading, choosing and clearing a plugin, and the fixed date.
#include "companion/FileDialog.h"
#include "companion/modal_fixture.h"
#include "options/OptionsDialog.h"
#include "options/TicketPage.h"
#include "options/TicketPreviewTarget.h"
#include "options_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using yoruka::options::OptionId;

using namespace yoruka::options;

namespace {

const QString kFull = QStringLiteral(YORUKA_SOURCE_DIR "/examples/full-ticket.4SP");
const QString kPlain = QStringLiteral(YORUKA_SOURCE_DIR "/examples/plain-ticket.4SP");

// Stands in for the preview window by keeping the last size it was given and owning the company
// list it hands out, so a test reads both directly from its members.
class FakePreview : public TicketPreviewTarget
{
public:
    void setPreviewSize(int width, int height) override { size = QSize(width, height); }
    QComboBox *companyList() override { return &combo; }
    // A default QSize is -1 by -1 and therefore invalid, which lets a test reset it and tell
    // afterwards whether setPreviewSize ran.
    QSize size;
    QComboBox combo;
};

class TicketPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With the scripted dialogs in place, a click on pickPlugin or pickDate is answered from
        // fileAnswer or dateAnswer instead of waiting for a user.
        dlg.setCompanionDialogs(dialogs.make());
        dlg.setTicketPreviewTarget(&preview);
        dlg.model().set(OptionId::TicketPreviewUsed, true); // the plugin and date frames are enabled with it
        ASSERT_TRUE(dir.isValid());
    }

    // Copies the texts of the property rows from top to bottom. A list taken before an action can
    // thus be compared with one taken after it, even if the widget's items were replaced in
    // between.
    QStringList listLines()
    {
        QStringList out;
        for (int i = 0; i < page().pluginProperties->count(); ++i)
            out << page().pluginProperties->item(i)->text();
        return out;
    }
    TicketPageControls page() { return dlg.ticketPage(); }
    // The cast is unchecked: it relies on control() returning a line edit for TicketPlugin, as
    // dateLabel() relies on a label for FixedTicketDate.
    QLineEdit *pathBox() { return static_cast<QLineEdit *>(dlg.control(OptionId::TicketPlugin)); }
    QLabel *dateLabel() { return static_cast<QLabel *>(dlg.control(OptionId::FixedTicketDate)); }
    // Returns the full path of the new file. The bytes are flushed when f is destroyed on return,
    // so a caller may load the file at once. The check on open is an EXPECT because ASSERT can't
    // be used in a function that returns a value.
    QString writeFile(const char *name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    test::ScriptedDialogs dialogs;
    // Declared before dlg because members are destroyed in reverse order: the dialog holds a
    // pointer to this target and must go first.
    FakePreview preview;
    OptionsDialog dlg;
    QTemporaryDir dir;
};

} // namespace

TEST_F(TicketPageTest, SetPlginFillsThePageThePreviewSizeAndTheCompanies)
{
    ASSERT_TRUE(dlg.setTicketPlugin(kFull));
    EXPECT_EQ(listLines().size(), 10);
    EXPECT_EQ(listLines().first(), QStringLiteral("日付の印字 ---> 可能"));
    EXPECT_EQ(listLines().last(), QStringLiteral("社名切り替え:---> 可能"));
    EXPECT_TRUE(page().pluginComment->toPlainText().startsWith(QStringLiteral("日付・時刻・系統番号")));
    EXPECT_EQ(preview.size, QSize(230, 112));
    ASSERT_EQ(preview.combo.count(), 3);
    EXPECT_EQ(preview.combo.itemText(0), QStringLiteral("桜川市営バス"));
    EXPECT_EQ(preview.combo.currentIndex(), -1); // no company chosen yet
    // Loading does not set the path box; the "..." button does that.
    EXPECT_TRUE(pathBox()->text().isEmpty());

    // Loading a second plugin over the first replaces the property rows, so there are 6 and not 10
    // + 6 = 16, while the company list keeps what it had.
    ASSERT_TRUE(dlg.setTicketPlugin(kPlain));
    EXPECT_EQ(listLines().size(), 6);
    EXPECT_EQ(listLines().last(), QStringLiteral("社名切り替え:---> 不可"));
    EXPECT_EQ(preview.size, QSize(200, 110));
    EXPECT_EQ(preview.combo.count(), 3); // a plugin without companies adds none
}

TEST_F(TicketPageTest, SetPlginRefusesAnEmptyPathAndFilesThatAreNoPlugin)
{
    // A good plugin is loaded first so that the page has rows and a comment which a refused load
    // could wrongly wipe.
    ASSERT_TRUE(dlg.setTicketPlugin(kFull));
    const QStringList before = listLines();
    const QString comment = page().pluginComment->toPlainText();
    // One path is empty, one names no file, and one names a file that exists but holds other bytes
    // under the plugin's extension.
    for (const QString &path : {QString(), dir.filePath("missing.4SP"), writeFile("x.4SP", "MZ not a plugin")}) {
        preview.size = QSize();
        EXPECT_FALSE(dlg.setTicketPlugin(path)) << path.toStdString();
        EXPECT_EQ(listLines(), before);
        EXPECT_EQ(page().pluginComment->toPlainText(), comment);
        EXPECT_FALSE(preview.size.isValid());
    }
}

TEST_F(TicketPageTest, ChoosingAPluginAsksWithThePluginFilterAndSetsThePath)
{
    // This entry shows whether the list is emptied: a plugin with 3 companies would leave 1 + 3 =
    // 4 if it were not.
    preview.combo.addItem(QStringLiteral("前の社名"));
    dialogs.fileAnswer = kFull;
    page().pickPlugin->click();
    ASSERT_EQ(dialogs.fileTitles, QStringList{QStringLiteral("プラグインの選択")});
    const QStringList filters = yoruka::companion::fileDialogNameFilters(dialogs.fileFilters.first());
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.first().startsWith(QStringLiteral("整理券プラグイン(*.4SP) (")));
    // The label itself contains a bracket, so the patterns start after the second "(". For
    // "L(*.4SP) (A B)" the fields are "L", "*.4SP) " and "A B)"; taking the last, dropping its ")"
    // and splitting at the blank gives A and B.
    for (const char *name : {"a.4SP", "a.4sp"})
        EXPECT_TRUE(QDir::match(filters.first().section(u'(', 2).chopped(1).split(u' '), QString::fromLatin1(name)))
            << name;
    EXPECT_EQ(pathBox()->text(), kFull);
    EXPECT_EQ(preview.combo.count(), 3); // emptied first, then the plugin's names
}

TEST_F(TicketPageTest, CancellingTheFileDialogChangesNothing)
{
    pathBox()->setText(QStringLiteral("old.4SP"));
    preview.combo.addItem(QStringLiteral("社名"));
    dialogs.fileAnswer.clear();
    page().pickPlugin->click();
    EXPECT_EQ(pathBox()->text(), QStringLiteral("old.4SP"));
    EXPECT_EQ(preview.combo.count(), 1);
}

TEST_F(TicketPageTest, AFileThatIsNoPluginShowsTheLoadErrorAndKeepsThePage)
{
    ASSERT_TRUE(dlg.setTicketPlugin(kFull));
    // Filled by hand because setTicketPlugin leaves the path box alone.
    pathBox()->setText(kFull);
    preview.combo.setCurrentIndex(2);
    const QStringList before = listLines();
    // Well-formed JSON that has just a format and a version is still refused.
    dialogs.fileAnswer = writeFile("broken.4SP", R"({"format": "yoruka-ticket-plugin", "version": 1})");
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // This must be set up before the click, which doesn't return until the box is closed. The
    // values are copied out here because the box may be gone by the time they are checked.
    yoruka::companion::test::answerNextModal<QMessageBox>([&](QMessageBox &box) {
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        box.accept();
    });
    page().pickPlugin->click();
    EXPECT_EQ(text, QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
    EXPECT_EQ(title, QStringLiteral("プラグインロードエラー"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(pathBox()->text(), kFull);
    EXPECT_EQ(listLines(), before);
    // The plugin in use is still the previous one: its companies and the choice stay.
    EXPECT_EQ(preview.combo.count(), 3);
    EXPECT_EQ(preview.combo.currentIndex(), 2);
}

TEST_F(TicketPageTest, TheCrossClearsThePathListAndCommentOnly)
{
    dialogs.fileAnswer = kFull;
    page().pickPlugin->click();
    page().clearPlugin->click();
    // The box was filled by the file dialog above, so finding it empty is the work of the cross.
    // The model's path, checked last, must follow it.
    EXPECT_TRUE(pathBox()->text().isEmpty());
    EXPECT_EQ(page().pluginProperties->count(), 0);
    EXPECT_TRUE(page().pluginComment->toPlainText().isEmpty());
    EXPECT_EQ(preview.combo.count(), 3);
    EXPECT_EQ(preview.size, QSize(230, 112));
    EXPECT_TRUE(dlg.model().ticketPluginPath().isEmpty());
}

TEST_F(TicketPageTest, ThePluginButtonsAreLockedWhileThePreviewIsOff)
{
    dialogs.fileAnswer = kFull;
    dlg.model().set(OptionId::TicketPreviewUsed, false);
    // click() on a disabled button does nothing, so no title is recorded. The same click after the
    // preview is turned on again records one, which shows that the lock was what stopped the
    // first.
    page().pickPlugin->click();
    EXPECT_TRUE(dialogs.fileTitles.isEmpty());
    dlg.model().set(OptionId::TicketPreviewUsed, true);
    page().pickPlugin->click();
    EXPECT_EQ(dialogs.fileTitles.size(), 1);
}

TEST_F(TicketPageTest, ThePickedDateIsWrittenYearMonthDay)
{
    dateLabel()->setText(QStringLiteral("2020/01/01"));
    dialogs.dateAnswer.reset();
    page().pickDate->click();
    EXPECT_EQ(dateLabel()->text(), QStringLiteral("2020/01/01")); // cancelled
    // Months and days below 10 are padded to two digits, as in 5 March 2009 giving "2009/03/05".
    // The last pair needs no padding and is also the text the model must hold after the loop.
    for (const auto &[date, text] :
         {std::pair{QDate(2009, 3, 5), "2009/03/05"}, std::pair{QDate(2008, 1, 14), "2008/01/14"},
          std::pair{QDate(2031, 12, 31), "2031/12/31"}}) {
        dialogs.dateAnswer = date;
        page().pickDate->click();
        EXPECT_EQ(dateLabel()->text(), QString::fromLatin1(text));
    }
    EXPECT_EQ(dlg.model().fixedTicketDate(), QStringLiteral("2031/12/31"));
}
