#pragma once
// The property store through which the container saves and restores the
// stop-name display: keys matched without regard to case, an absent key reads
// as the default given, and a value equal to its default is not kept.

#include <QList>
#include <QString>
#include <QVariant>

namespace yoruka::widgets {

class ChimeiProperties
{
public:
    QVariant read(const QString &key, const QVariant &defaultValue) const;
    // Stores the value under the key (replacing one of any case), or drops the
    // key when the value equals the default.
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue);

    bool contains(const QString &key) const;
    // Keys in the order they were first written.
    QStringList keys() const;

private:
    qsizetype indexOf(const QString &key) const;

    QList<std::pair<QString, QVariant>> m_entries;
};

} // namespace yoruka::widgets
