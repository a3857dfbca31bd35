/*
 * Drives Call_dlg111 twice on one record, each time with a queued answer that moves the calendar
 * inside the modal dialog. The confirmed run fills the record that the cancelled run starts from,
 * so the order of the two halves matters.
 */
#include "companion/DateDialog.h"
#include "modal_fixture.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>

#include <gtest/gtest.h>

using namespace yoruka::companion;

TEST(DateDialog, ConfirmFillsTheDateAndCancelLeavesTheRecord)
{
    DateTimeRecord record;
    QDate shown;
    test::answerNextModal<QDialog>([&shown](QDialog &dlg) {
        auto *calendar = dlg.findChild<QCalendarWidget *>();
        shown = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2009, 3, 5));
        dlg.accept();
    });
    EXPECT_EQ(Call_dlg111(nullptr, record), 1);
    EXPECT_EQ(shown, QDate::currentDate()); // a zeroed record starts on today
    EXPECT_EQ(record.year, 2009);
    EXPECT_EQ(record.month, 3);
    EXPECT_EQ(record.day, 5);
    EXPECT_EQ(record.dayOfWeek, 4); // Thursday, counted from Sunday = 0

    // The new date is selected before the reject, which shows that a selection alone does not
    // reach the record.
    test::answerNextModal<QDialog>([&shown](QDialog &dlg) {
        auto *calendar = dlg.findChild<QCalendarWidget *>();
        shown = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2011, 1, 1));
        dlg.reject();
    });
    EXPECT_EQ(Call_dlg111(nullptr, record), 0);
    EXPECT_EQ(shown, QDate(2009, 3, 5));
    EXPECT_EQ(record.year, 2009);
    EXPECT_EQ(record.day, 5);
}
