// A ticket-number label shows the last colour given to it in every state of
// the window (active, inactive, disabled), also when the same colour comes
// again or the colour was already there in one state only.
#include "app/FarePanelWindow.h"
#include "color/BgrColor.h"

#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>

#include <vector>

using namespace yoruka;

namespace {

struct ColourCase
{
    const char *name;
    std::vector<quint32> colours; // given in this order, the last one shown
};

class TicketLabelColour : public testing::TestWithParam<ColourCase>
{
};

void expectShownEverywhere(const QLabel &label, quint32 bgr)
{
    const QColor wanted = color::qColorFromBgr(bgr);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(label.palette().color(group, QPalette::WindowText), wanted) << "colour group " << int(group);
}

TEST_P(TicketLabelColour, TheLastColourShowsInEveryState)
{
    app::FarePanelWindow panel;
    for (quint32 colour : GetParam().colours)
        panel.setTicketLabelColor(7, colour);
    expectShownEverywhere(*panel.ticketNumberLabel(7), GetParam().colours.back());
}

INSTANTIATE_TEST_SUITE_P(Table, TicketLabelColour,
                         testing::Values(ColourCase{"theStyleColourAgain", {0xFFFFFF}},
                                         ColourCase{"sameColourTwice", {0x0000FF, 0x0000FF}},
                                         ColourCase{"anotherColour", {0xFFFFFF, 0x00FF00}},
                                         ColourCase{"backToTheFirst", {0x0000FF, 0xFFFFFF, 0x0000FF}}),
                         [](const testing::TestParamInfo<ColourCase> &info) { return info.param.name; });

TEST(TicketLabelColour, AColourHeldInOneStateOnlyIsSetInAll)
{
    app::FarePanelWindow panel;
    QLabel &label = *panel.ticketNumberLabel(3);
    QPalette onlyActive = label.palette();
    onlyActive.setColor(QPalette::Active, QPalette::WindowText, color::qColorFromBgr(0x0000FF));
    onlyActive.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    label.setPalette(onlyActive);
    panel.setTicketLabelColor(3, 0x0000FF);
    expectShownEverywhere(label, 0x0000FF);
}

TEST(TicketLabelColour, OneLabelsColourLeavesTheOthers)
{
    app::FarePanelWindow panel;
    panel.setTicketLabelColor(1, 0x0000FF);
    expectShownEverywhere(*panel.ticketNumberLabel(2), 0xFFFFFF);
}

} // namespace
