// The window's keys: each menu's letter opens that menu, so no button or
// label on any page takes a letter a menu has; and no action takes a key
// that copies, pastes or edits in a sheet on some desktop.
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace yoruka::editor;

namespace {

// The letter after a single '&', upper-cased; none when the text has no mnemonic.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

TEST(EditorWindowKeys, NoButtonOrLabelTakesTheLetterOfAMenu)
{
    QTemporaryDir dir;
    EditorWindow window;
    window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
    window.openRoute(dir.path(), 30);

    QMap<QChar, QString> menus;
    for (QAction *menu : window.menuBar()->actions())
        if (!mnemonicOf(menu->text()).isNull())
            menus.insert(mnemonicOf(menu->text()), menu->text());
    ASSERT_GE(menus.size(), 5);

    QStringList captions;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions << button->text();
    for (const QLabel *label : window.findChildren<QLabel *>())
        captions << label->text();
    for (const QString &caption : captions) {
        const QChar letter = mnemonicOf(caption);
        EXPECT_TRUE(letter.isNull() || !menus.contains(letter))
            << caption.toStdString() << " takes the letter of " << menus.value(letter).toStdString();
    }
}

// The keys of copying, pasting and editing as X11 desktops bind them (Qt's
// own table there), and as the platform of the test binds them: an action of
// the window on one of them makes the key do neither.
TEST(EditorWindowKeys, NoActionTakesAKeyOfCopyPasteOrEditing)
{
    QTemporaryDir dir;
    EditorWindow window;
    window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
    window.openRoute(dir.path(), 30);

    QMap<QString, QString> editingKeys; // key -> what it does
    const struct
    {
        QKeySequence::StandardKey key;
        const char *what;
        std::vector<QKeySequence> x11;
    } standard[] = {
        {QKeySequence::Copy, "Copy", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins"), QKeySequence(Qt::Key_F16)}},
        {QKeySequence::Paste,
         "Paste",
         {QKeySequence("Ctrl+V"), QKeySequence("Ctrl+Shift+Ins"), QKeySequence("Shift+Ins"),
          QKeySequence(Qt::Key_F18)}},
        {QKeySequence::Cut, "Cut", {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del"), QKeySequence(Qt::Key_F20)}},
        {QKeySequence::Undo, "Undo", {QKeySequence("Ctrl+Z"), QKeySequence(Qt::Key_F14)}},
        {QKeySequence::Redo, "Redo", {QKeySequence("Ctrl+Shift+Z")}},
        {QKeySequence::SelectAll, "SelectAll", {QKeySequence("Ctrl+A")}},
    };
    for (const auto &s : standard) {
        for (const QKeySequence &k : QKeySequence::keyBindings(s.key))
            editingKeys.insert(k.toString(), QString::fromLatin1(s.what));
        for (const QKeySequence &k : s.x11)
            editingKeys.insert(k.toString(), QString::fromLatin1(s.what));
    }

    QMap<QString, QStringList> owners; // key -> the actions on it
    for (const QAction *action : window.findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts())
            owners[key.toString()] << action->objectName();
    }
    ASSERT_GT(owners.size(), 10);
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        QStringList names = it.value();
        names.removeDuplicates();
        // Each sheet has its own copy and paste, shown one at a time.
        const bool sheetOwn = std::all_of(names.begin(), names.end(), [&](const QString &n) { return n == names[0]; });
        EXPECT_TRUE(sheetOwn) << it.key().toStdString() << " is taken by " << names.join(u' ').toStdString();
        if (editingKeys.contains(it.key())) {
            const QString what = editingKeys.value(it.key());
            const bool isThatAction = names[0].contains(what == u"Copy"    ? QStringLiteral("copy")
                                                        : what == u"Paste" ? QStringLiteral("paste")
                                                        : what == u"Undo"  ? QStringLiteral("undo")
                                                        : what == u"Redo"  ? QStringLiteral("redo")
                                                                           : QStringLiteral("\x01"),
                                                        Qt::CaseInsensitive);
            EXPECT_TRUE(isThatAction) << it.key().toStdString() << " is " << what.toStdString() << ", but "
                                      << names.join(u' ').toStdString() << " takes it";
        }
    }
}

} // namespace
