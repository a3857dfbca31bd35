#pragma once
// Notes the class of every dialog that receives an event while it watches.
// Making a dialog sends it events (its caption, its parent), so a dialog made
// in between is seen even when it is never shown.

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>

namespace test_common {

class DialogWatch : public QObject
{
public:
    DialogWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~DialogWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->inherits("QDialog")) {
            const QString name = QString::fromLatin1(watched->metaObject()->className());
            if (!seen.contains(name))
                seen << name;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace test_common
