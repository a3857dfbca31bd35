/*
 * Checks how a filter made of NUL-separated description and pattern pairs becomes a list of Qt
 * name filters, then drives Nr3FileDlg through a modal QFileDialog with a queued answer. Both
 * parts build their filters with nulJoined, so the conversion and the picker are fed the same
 * encoding. The fixture gives each picker test a temporary folder with one real file in it.
 */
#include "companion/FileDialog.h"
#include "modal_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::companion;

namespace {
// Ends each item with a NUL and closes the list with one more, so A and *.a become A, NUL, *.a,
// NUL, NUL.
QString nulJoined(const QStringList &items)
{
    QString out;
    for (const QString &item : items)
        out += item + QChar(0);
    return out + QChar(0);
}
} // namespace

TEST(FileDialogFilter, PairsBecomeNameFilters)
{
    struct Case
    {
        QString filter;
        QStringList expected;
    };
    // A description counts as ending with its patterns only when its last brackets hold the same
    // patterns, blank-separated and in the same order; letter case is ignored. That is why (*.gif
    // *.bmp) beside *.bmp;*.gif gets a second list.
    const Case cases[] = {
        // A description that ends with its patterns is shown once, as given.
        {nulJoined({"Waveサウンド(*.wav)", "*.wav", "MIDIサウンド(*.mid)", "*.mid"}),
         {"Waveサウンド(*.wav)", "MIDIサウンド(*.mid)"}},
        {nulJoined({"画像 (*.bmp *.gif)", "*.bmp;*.gif"}), {"画像 (*.bmp *.gif)"}},
        {nulJoined({"プラグイン(*.4sp)", "*.4SP"}), {"プラグイン(*.4sp)"}},
        // Any other gets its patterns added.
        {nulJoined({"画像", "*.bmp;*.gif"}), {"画像 (*.bmp *.gif)"}},
        {nulJoined({"画像(*.bmp)", "*.bmp;*.gif"}), {"画像(*.bmp) (*.bmp *.gif)"}},
        {nulJoined({"画像(*.gif *.bmp)", "*.bmp;*.gif"}), {"画像(*.gif *.bmp) (*.bmp *.gif)"}},
        // The dialog reads blank-separated patterns only.
        {nulJoined({"画像(*.bmp;*.gif)", "*.bmp;*.gif"}), {"画像(*.bmp;*.gif) (*.bmp *.gif)"}},
        {nulJoined({"(*.wav)について", "*.wav"}), {"(*.wav)について (*.wav)"}},
        // Items after the closing double NUL are not read.
        {nulJoined({"A", "*.a"}) + QStringLiteral("B") + QChar(0) + QStringLiteral("*.b") + QChar(0), {"A (*.a)"}},
        // A description without its pattern is dropped.
        {nulJoined({"A", "*.a", "B"}), {"A (*.a)"}},
        {QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fileDialogNameFilters(c.filter), c.expected) << qPrintable(c.filter);
}

class FileDialogPick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // folder and the path.
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("チャイム.wav")));
        // Opening for writing is enough to create the file, which stays empty.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        path = file.fileName();
    }
    QTemporaryDir dir;
    QString path;
    const QString filter = nulJoined({"Waveサウンド(*.wav)", "*.wav"});
};

TEST_F(FileDialogPick, ReturnsTheChosenFile)
{
    QString title;
    QStringList filters;
    test::answerNextModal<QFileDialog>([&](QFileDialog &dlg) {
        title = dlg.windowTitle();
        filters = dlg.nameFilters();
        dlg.selectFile(path);
        // QFileDialog makes accept() protected, but it is public in QDialog. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog &>(dlg).accept(); // as the dialog's own button does
    });
    const QString chosen = Nr3FileDlg(nullptr, 0, filter, dir.path(), QStringLiteral("サウンドの選択"));
    EXPECT_EQ(chosen, path);
    EXPECT_EQ(title, QStringLiteral("サウンドの選択"));
    EXPECT_EQ(filters, QStringList{"Waveサウンド(*.wav)"});
}

TEST_F(FileDialogPick, CancelReturnsEmpty)
{
    test::answerNextModal<QFileDialog>([&](QFileDialog &dlg) {
        // A file is selected first, so the empty result must come from the cancel and not from a
        // lack of choice.
        dlg.selectFile(path);
        dlg.reject();
    });
    EXPECT_EQ(Nr3FileDlg(nullptr, 0, filter, QString(), QStringLiteral("t")), QString());
}
