// The fill tool's scales by keyboard: an added section or distance band
// takes the keyboard with its value selected, so what is typed next replaces it.
#include "tools/editor/FillToolDialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

void typeInto(QWidget *widget, const QString &text)
{
    ASSERT_NE(widget, nullptr);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &key);
    }
}

struct AddCase
{
    const char *button;
    FillRequest::Kind kind;
};

class AddedRowTakesTheKeyboard : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(AddedRowTakesTheKeyboard, TypingReplacesTheNewValue)
{
    FillToolDialog dialog;
    FillRequest start = dialog.request();
    start.kind = GetParam().kind;
    dialog.setRequest(start);
    dialog.show();
    auto *add = dialog.findChild<QPushButton *>(QString::fromLatin1(GetParam().button));
    ASSERT_NE(add, nullptr);
    add->click();
    // The first box of the new row: the fare of a section, the distance of a band.
    auto *box = qobject_cast<QAbstractSpinBox *>(dialog.focusWidget());
    ASSERT_NE(box, nullptr) << "the keyboard stayed on "
                            << (dialog.focusWidget() ? qPrintable(dialog.focusWidget()->objectName()) : "nothing");
    typeInto(box, QStringLiteral("9"));
    box->interpretText();
    const FillRequest r = dialog.request();
    if (GetParam().kind == FillRequest::Kind::Sections) {
        ASSERT_EQ(r.sectionFares.size(), start.sectionFares.size() + 1);
        EXPECT_EQ(r.sectionFares.back(), 9);
        EXPECT_EQ(std::vector<int>(r.sectionFares.begin(), r.sectionFares.end() - 1), start.sectionFares);
    } else {
        ASSERT_EQ(r.bands.size(), start.bands.size() + 1);
        // 9 km, kept in tenths.
        EXPECT_EQ(r.bands.back().upToTenths, 90);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, AddedRowTakesTheKeyboard,
                         ::testing::Values(AddCase{"addSection", FillRequest::Kind::Sections},
                                           AddCase{"addBand", FillRequest::Kind::Distance}),
                         [](const ::testing::TestParamInfo<AddCase> &info) { return std::string(info.param.button); });

// Ticking 運賃区界で分ける gives the boundaries the keyboard; a list that is
// no list of stops keeps the dialog open and says why.
TEST(FillToolBoundaries, AreTypedAfterTheTickAndCheckedOnAccept)
{
    FillToolDialog dialog;
    FillRequest start = dialog.request();
    start.setsBoundaries = false;
    start.boundaries = {4, 8};
    dialog.setRequest(start);
    dialog.show();
    auto *divide = dialog.findChild<QCheckBox *>(QStringLiteral("divideSections"));
    auto *boundaries = dialog.findChild<QLineEdit *>(QStringLiteral("sectionBoundaries"));
    ASSERT_NE(divide, nullptr);
    ASSERT_NE(boundaries, nullptr);
    EXPECT_FALSE(boundaries->isEnabled());
    EXPECT_FALSE(dialog.request().setsBoundaries);
    divide->click();
    EXPECT_EQ(dialog.focusWidget(), boundaries);
    boundaries->setText(QStringLiteral("4, 8, x"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("boundaryError"))->text().contains(QStringLiteral("x")));
    boundaries->setText(QStringLiteral("4、８, 11"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const FillRequest r = dialog.request();
    EXPECT_TRUE(r.setsBoundaries);
    EXPECT_EQ(r.boundaries, (std::vector<int>{4, 8, 11}));
}

} // namespace
