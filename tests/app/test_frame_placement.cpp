// A window's frame placement: the frame's top-left goes where its target says,
// again when the frame's size changes, and a later placement of the same
// window (a stored position) replaces an earlier one (the first start's
// corner) instead of contending with it.
#include "app/CornerPlacement.h"
#include "app/FramePlacement.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace yoruka;

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(FramePlacement, PlacesTheFrameAndPlacesAgainWhenItsSizeChanges)
{
    QWidget window;
    window.setFixedSize(353, 173);
    window.show();
    settle();
    auto *corner = new app::CornerPlacement(&window);
    corner->place();
    settle();
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.frameGeometry().bottomRight(), screen.bottomRight());

    window.setFixedSize(600, 173); // a frame of another size: into the corner again
    settle();
    EXPECT_EQ(window.frameGeometry().bottomRight(), screen.bottomRight());
}

TEST(FramePlacement, ALaterPlacementReplacesTheEarlierOne)
{
    QWidget window;
    window.setFixedSize(353, 173);
    window.show();
    settle();
    QPointer<app::FramePlacement> corner = new app::CornerPlacement(&window);
    corner->place();
    const QPoint stored(40, 30);
    auto *restore = new app::FramePlacement(&window, [stored](const QRect &, const QSize &) { return stored; });
    restore->place();
    EXPECT_TRUE(corner.isNull());
    EXPECT_EQ(window.findChildren<app::FramePlacement *>().size(), 1);

    window.setFixedSize(600, 173); // the corner placement would take it back now
    settle();
    EXPECT_EQ(window.frameGeometry().topLeft(), stored);
}

} // namespace
