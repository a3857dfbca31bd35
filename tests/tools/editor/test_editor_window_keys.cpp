// The window's Alt keys: each menu's letter opens that menu, so no button or
// label on any page takes a letter a menu has.
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
