/*
 * Shows a modal calendar and carries the chosen day back in the caller's record, which is both the
 * starting date and the result.
 */
#include "companion/DateDialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace yoruka::companion {

int Call_dlg111(QWidget *owner, DateTimeRecord &record)
{
    QDialog dlg(owner);
    dlg.setObjectName(QStringLiteral("dlg111"));
    dlg.setWindowTitle(QStringLiteral("日付の選択"));
    auto *layout = new QVBoxLayout(&dlg);
    auto *calendar = new QCalendarWidget(&dlg);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setGridVisible(true);
    // Four-digit years only: the date is kept as yyyy/mm/dd.
    calendar->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    // A zeroed record has month 0 and day 0, which is no valid date, so the calendar opens on
    // today.
    const QDate given(record.year, record.month, record.day);
    calendar->setSelectedDate(given.isValid() ? given : QDate::currentDate());
    layout->addWidget(calendar);
    auto *buttons = new QDialogButtonBox(&dlg);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // Activating a day in the calendar, by double-click or Enter, confirms at once without the OK
    // button.
    QObject::connect(calendar, &QCalendarWidget::activated, &dlg, &QDialog::accept);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    const QDate picked = calendar->selectedDate();
    // Clearing the whole record zeroes the time fields. It happens only after confirmation, so a
    // cancelled dialog leaves the record alone.
    record = DateTimeRecord{};
    record.year = std::int16_t(picked.year());
    record.month = std::int16_t(picked.month());
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and keeps the other days.
    record.dayOfWeek = std::int16_t(picked.dayOfWeek() % 7);
    record.day = std::int16_t(picked.day());
    return 1;
}

} // namespace yoruka::companion
