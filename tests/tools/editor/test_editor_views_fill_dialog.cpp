// The fill tool's scales by keyboard: an added section or distance band
// takes the keyboard with its value selected, so what is typed next replaces it.
#include "tools/editor/FillToolDialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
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

} // namespace
