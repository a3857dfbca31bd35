/*
 * Keeps key and value pairs in a list, where reading, writing and the presence test share one
 * linear search that ignores case.
 */
#include "widgets/ChimeiProperties.h"

namespace yoruka::widgets {

qsizetype ChimeiProperties::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ChimeiProperties::read(const QString &key, const QVariant &defaultValue) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? defaultValue : m_entries[i].second;
}

void ChimeiProperties::write(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    const qsizetype i = indexOf(key);
    // Tested before storing, so writing the default also removes an earlier value; a later write
    // of another value then appends the key at the end.
    if (value == defaultValue) {
        if (i >= 0)
            m_entries.removeAt(i);
        return;
    }
    // Only the value is replaced: the key keeps its place and its first spelling.
    if (i >= 0)
        m_entries[i].second = value;
    else
        m_entries.append({key, value});
}

bool ChimeiProperties::contains(const QString &key) const
{
    return indexOf(key) >= 0;
}

QStringList ChimeiProperties::keys() const
{
    QStringList out;
    for (const auto &e : m_entries)
        out << e.first;
    return out;
}

} // namespace yoruka::widgets
