/*
 * Keeps named values in a list that is searched from the front, which preserves the order of first
 * writing. Reads and writes alike find their entry through indexOf, so a name differing only in
 * case never gets a second entry.
 */
#include "widgets/PropertyBag.h"

namespace yoruka::widgets {

qsizetype PropertyBag::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : m_entries[i].value;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        m_entries.append({name, value});
    else
        m_entries[i].value = value;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    if (value == defaultValue) {
        const qsizetype i = indexOf(name);
        // A key dropped here loses its place and spelling: written again later, it goes to the end
        // as then spelt.
        if (i >= 0)
            m_entries.removeAt(i);
        return;
    }
    WriteProperty(name, value);
}

bool PropertyBag::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QStringList PropertyBag::keys() const
{
    QStringList names;
    names.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        names.append(e.name);
    return names;
}

} // namespace yoruka::widgets
