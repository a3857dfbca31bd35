/*
 * Derives dialog object names from stored names, dropping everything through the first dot, and
 * reads captions from the option table.
 */
#include "settings/OptionTable.h"

namespace yoruka::settings {

QString controlName(const OptionRow &tableRow)
{
    QString name = QString::fromLatin1(tableRow.storedName);
    name.remove(0, name.indexOf(u'.') + 1);
    if (name.endsWith(u')'))
        name.chop(1);
    return name.replace(u'(', u'_');
}

QString caption(OptionId id)
{
    return QString::fromUtf16(optionRow(id).caption);
}

} // namespace yoruka::settings
