#pragma once
// The key-value store through which a container saves and restores a
// control's properties (both display widgets use it). Keys match without
// regard to case ("keta" finds "Keta"); an absent key reads as the default the
// reader gives. Writing keeps the first spelling and order of each key.

#include <QList>
#include <QString>
#include <QVariant>

namespace yoruka::widgets {

class PropertyBag
{
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = {}) const;
    void WriteProperty(const QString &name, const QVariant &value);
    // With a default: a value equal to it is not kept (the key is dropped), so
    // reading gives the default back.
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue);

    bool contains(const QString &name) const;
    // The keys in the order first written, as first spelt.
    QStringList keys() const;

private:
    struct Entry
    {
        QString name;
        QVariant value;
    };
    qsizetype indexOf(const QString &name) const;

    QList<Entry> m_entries;
};

} // namespace yoruka::widgets
