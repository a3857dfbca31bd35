// Qt's stock dialogs as the program shows them read Japanese, whatever the
// locale (CTest runs these once more under LANG=C).
#include "companion/ColorDialog.h"
#include "companion/FileDialog.h"
#include "companion/FolderDialog.h"
#include "companion/JapaneseUi.h"
#include "modal_fixture.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>
#include <langinfo.h>

using namespace yoruka::companion;

namespace {

// What a user reads on a dialog: its title, labels, button captions and tips.
struct DialogTexts
{
    QString title;
    // A picker test compares this as a whole list, so a missing, extra or reordered button fails
    // it as well as an untranslated one.
    QStringList buttons; // of the dialog's button boxes, in order
    QStringList all;
};

// Copies the strings out, so the result can be checked after the dialog is gone. It has to run
// while the dialog is open, which is why the tests call it from inside the answering callback.
DialogTexts textsOf(QWidget &dlg)
{
    DialogTexts t;
    t.title = dlg.windowTitle();
    t.all << t.title;
    for (QDialogButtonBox *box : dlg.findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            t.buttons << b->text();
    for (QLabel *l : dlg.findChildren<QLabel *>())
        t.all << l->text();
    // The search is recursive, so the button box captions come up here again along with tool
    // buttons outside the boxes. Tips are taken too because a button showing only an icon has its
    // words there.
    for (QAbstractButton *b : dlg.findChildren<QAbstractButton *>())
        t.all << b->text() << b->toolTip();
    return t;
}

// English words left in a text: runs of two or more Latin letters, apart from
// the words a Japanese desktop also shows.
QStringList englishWords(const QString &text)
{
    // Two letters at least, so the shortcut letter in 開く(&O) is not taken for an English word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Compared with the whole run and by case: "OK" passes, while "Ok" or "HTMLs" would be
    // reported.
    static const QStringList kept{QStringLiteral("OK"), QStringLiteral("HTML")};
    QStringList found;
    for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
        if (!kept.contains(m.captured()))
            found << m.captured();
    }
    return found;
}

// Uses EXPECT rather than ASSERT so that one run lists every text still in English. Empty captions
// and tips hold no match and pass.
void expectNoEnglish(const DialogTexts &t)
{
    for (const QString &text : t.all)
        EXPECT_TRUE(englishWords(text).isEmpty()) << "English left in \"" << qPrintable(text) << "\"";
}

class JapaneseDialogs : public ::testing::Test
{
protected:
    // Runs before each test, so within one process the installation is asked for repeatedly and
    // must go on answering true. A failure here skips the test body and prints the path of the
    // translation file.
    void SetUp() override { ASSERT_TRUE(installJapaneseUi(*qApp)) << qPrintable(qtJapaneseTranslationFile()); }
};

} // namespace

TEST_F(JapaneseDialogs, QtsOwnTextsAreInstalledOnce)
{
    EXPECT_TRUE(installJapaneseUi(*qApp)) << "a second call keeps the first";
    // The translators are counted as children of the application. If the second call had added its
    // own pair, there would be 4.
    EXPECT_EQ(qApp->findChildren<QTranslator *>().size(), 2) << "Qt's texts and the few it leaves out";
    // With no translation installed, translate() gives back its source text, "Select Color".
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), QStringLiteral("色を選択"));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << "window titles would reach the window system garbled";
}

TEST_F(JapaneseDialogs, ColourPicker)
{
    DialogTexts texts;
    // Set up before the picker is opened, because the call that opens it returns only once the
    // dialog has been answered. The callback fills texts by reference; were no dialog shown, texts
    // would stay empty and the title check would fail.
    test::answerNextModal<QColorDialog>([&](QColorDialog &dlg) {
        texts = textsOf(dlg);
        dlg.reject();
    });
    quint32 colour = 0;
    std::array<quint32, 17> table{};
    Nr3ChooseColor(nullptr, colour, table);
    EXPECT_EQ(texts.title, QStringLiteral("色を選択"));
    EXPECT_EQ(texts.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
    expectNoEnglish(texts);
}

// The pickers' file list: a folder's type, a file's size and every date read Japanese.
TEST_F(JapaneseDialogs, FileListOfThePickers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("音声")));
    QFile wav(dir.filePath(QStringLiteral("チャイム.wav")));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.close();

    // A fare data file whose first stop's name is 10 bytes long starts as a
    // TGA picture's header does; the announcement file is CSV text.
    QFile fare(dir.filePath(QStringLiteral("12.HY3")));
    ASSERT_TRUE(fare.open(QIODevice::WriteOnly));
    // The third byte, 0x0a, is the 10 of "JR Station". With the zeros after it the file is 4 + 10
    // + 302 = 316 bytes long.
    fare.write(QByteArray::fromHex("0c000a00") + QByteArray("JR Station") + QByteArray(302, '\0'));
    fare.close();
    QFile tape(dir.filePath(QStringLiteral("12tp.csv")));
    ASSERT_TRUE(tape.open(QIODevice::WriteOnly));
    tape.write("\"a\",0,1\r\n");
    tape.close();

    // An empty row means the entry has not been seen yet; the waiting loop below runs on that.
    QStringList folderRow, fileRow, fareRow, tapeRow;
    test::answerNextModal<QFileDialog>([&](QFileDialog &dlg) {
        auto *view = dlg.findChild<QTreeView *>();
        if (view) {
            // The list is read in the background: wait until every entry is in.
            QDeadlineTimer deadline(10000);
            // The deadline keeps a missing entry from hanging the test: after 10 seconds the
            // dialog is closed anyway and the size checks below name the row that never came.
            while ((folderRow.isEmpty() || fileRow.isEmpty() || fareRow.isEmpty() || tapeRow.isEmpty())
                   && !deadline.hasExpired()) {
                // The entries found in the background reach the model through the event loop, so
                // without this the row count would never change while the loop waits.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                // Asked for again on each pass, since the model may still be changing while events
                // are handled.
                const QModelIndex root = view->rootIndex();
                for (int r = 0; r < view->model()->rowCount(root); ++r) {
                    QStringList row;
                    for (int c = 0; c < view->model()->columnCount(root); ++c)
                        row << view->model()->index(r, c, root).data().toString();
                    (row.first() == QStringLiteral("音声")       ? folderRow
                     : row.first() == QStringLiteral("12.HY3")   ? fareRow
                     : row.first() == QStringLiteral("12tp.csv") ? tapeRow
                                                                 : fileRow)
                        = row;
                }
            }
        }
        dlg.reject();
    });
    // The filter is a caption and a pattern, each ended by a NUL, with one more NUL to close the
    // list. The pattern * lets all four entries through.
    Nr3FileDlg(nullptr, 0, QStringLiteral("すべて(*)") + QChar(0) + QStringLiteral("*") + QChar(0) + QChar(0),
               dir.path(), QStringLiteral("サウンドの選択"));
    // The sizes are asserted before any cell is read, as a row that never arrived is empty and
    // indexing it would be out of range. The columns are name, size, type and date.
    ASSERT_EQ(fareRow.size(), 4) << "no fare data file in the list";
    ASSERT_EQ(tapeRow.size(), 4) << "no announcement file in the list";
    EXPECT_EQ(fareRow[2], QStringLiteral("運賃データ"));
    EXPECT_EQ(tapeRow[2], QStringLiteral("放送データ"));
    ASSERT_EQ(folderRow.size(), 4) << "no folder in the list";
    ASSERT_EQ(fileRow.size(), 4) << "no file in the list";
    EXPECT_EQ(folderRow[2], QStringLiteral("フォルダー"));
    // Anchored at both ends, so a trailing AM or PM fails. The hour may have one digit: 9:07 and
    // 19:07 both match.
    const QRegularExpression japaneseDate(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"));
    for (const QStringList &row : {folderRow, fileRow})
        EXPECT_TRUE(japaneseDate.match(row[3]).hasMatch()) << qPrintable(row.join(u'|'));
    EXPECT_EQ(fileRow[0], QStringLiteral("チャイム.wav"));
    EXPECT_EQ(fileRow[1], QStringLiteral("0 バイト"));
    EXPECT_EQ(folderRow[1], QString());
}

TEST_F(JapaneseDialogs, FileAndFolderPickers)
{
    struct Case
    {
        const char *picker;
        // Wraps each picker's call with its own arguments, so one loop can open and check both.
        std::function<void()> open;
        QString accept;
    };
    const QString filter = QStringLiteral("Waveサウンド(*.wav)") + QChar(0) + QStringLiteral("*.wav") + QChar(0)
                           + QChar(0);
    const Case cases[] = {
        {"file", [&] { Nr3FileDlg(nullptr, 0, filter, QString(), QStringLiteral("サウンドの選択")); },
         QStringLiteral("開く(&O)")},
        {"folder", [] { Nr3FolderDlg(nullptr, QStringLiteral("フォルダーを選択してください")); },
         QStringLiteral("選択(&C)")},
    };
    for (const Case &c : cases) {
        DialogTexts texts;
        // The folder picker is a QFileDialog as well, so the same answer serves both cases.
        test::answerNextModal<QFileDialog>([&](QFileDialog &dlg) {
            texts = textsOf(dlg);
            dlg.reject();
        });
        c.open();
        // The captions are compared with their & marks, so the shortcut letters are checked too.
        EXPECT_EQ(texts.buttons, (QStringList{c.accept, QStringLiteral("キャンセル")})) << c.picker;
        // Only the type list may name a format in Latin letters.
        expectNoEnglish(texts);
    }
}
