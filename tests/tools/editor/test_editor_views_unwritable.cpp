// Characters code page 932 cannot write are marked where they are typed: in
// the cell editor keystroke by keystroke, and in the cell once committed.
#include "tools/editor/RouteDocument.h"
#include "tools/editor/StopsTableModel.h"
#include "tools/editor/UnwritableMark.h"

#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

TEST(UnwritableMark, FollowsTheTextInTheEditorAndStaysOnTheCommittedCell)
{
    RouteDocument document;
    ASSERT_TRUE(document.insertStops(0, 2));
    ASSERT_TRUE(document.setStopField(0, NameField, QStringLiteral("吉野家前")));
    StopsTableModel model(document);
    QTableView view;
    view.setModel(&model);
    UnwritableMarkDelegate delegate;
    view.setItemDelegateForColumn(StopsTableModel::kNameColumn, &delegate);
    view.show();

    const QModelIndex name = model.index(0, StopsTableModel::kNameColumn);
    view.edit(name);
    auto *edit = view.findChild<QLineEdit *>(QStringLiteral("textCellEditor"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->toolTip().isEmpty());
    const QColor plain = edit->palette().color(QPalette::Base);
    ASSERT_NE(plain, unwritableBackground());

    // As typed: each keystroke changes the text.
    edit->clear();
    for (const QString &key : {QStringLiteral("𠮷"), QStringLiteral("野"), QStringLiteral("家")}) {
        edit->insert(key);
        EXPECT_EQ(edit->palette().color(QPalette::Base), unwritableBackground());
        EXPECT_TRUE(edit->toolTip().contains(QStringLiteral("「𠮷」"))) << edit->toolTip().toStdString();
    }
    // Mended before it is committed: the mark goes.
    edit->setText(QStringLiteral("吉野家"));
    EXPECT_TRUE(edit->toolTip().isEmpty());
    EXPECT_EQ(edit->palette().color(QPalette::Base), plain);
    edit->setText(QStringLiteral("𠮷野家"));
    delegate.setModelData(edit, &model, name);

    // Committed, the cell keeps the mark; a writable name next to it has none.
    EXPECT_EQ(document.stop(0).row.StopName, QStringLiteral("𠮷野家"));
    EXPECT_EQ(name.data(Qt::BackgroundRole).value<QColor>(), unwritableBackground());
    EXPECT_TRUE(name.data(Qt::ToolTipRole).toString().contains(QStringLiteral("「𠮷」")));
    EXPECT_FALSE(model.index(1, StopsTableModel::kNameColumn).data(Qt::BackgroundRole).isValid());
    // A reading too: it is spoken, and saved through the announcements.
    ASSERT_TRUE(model.setData(model.index(1, StopsTableModel::kReadingColumn), QStringLiteral("ソウル서")));
    EXPECT_TRUE(model.index(1, StopsTableModel::kReadingColumn)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("「서」")));
}

} // namespace
