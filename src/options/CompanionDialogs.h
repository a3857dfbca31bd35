#pragma once
// The companion dialogs the options dialog opens, replaceable so that tests
// can answer a pick or a cancel without a modal loop.

#include "companion/DateDialog.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace yoruka::options {

struct CompanionDialogs
{
    std::function<QString(QWidget *owner, const QString &prompt)> folder;
    std::function<QString(QWidget *owner, int kind, const QString &filter, const QString &initial,
                          const QString &title)>
        file;
    std::function<int(QWidget *owner, quint32 &colour, std::array<quint32, 17> &custColors)> color;
    std::function<void(const QString &folder)> openFolder;
    std::function<int(QWidget *owner, companion::DateTimeRecord &date)> date;

    // The real dialogs of the companion library.
    static CompanionDialogs standard();
};

} // namespace yoruka::options
