/*
 * Runs the options in the order of readers, each with its values as typed, and stops at the first
 * refusal.
 */
#include "tools/shared/OptionValues.h"

#include <QCoreApplication>

namespace yoruka::tools {

QString readOptionValues(const QCommandLineParser &parser,
                         std::initializer_list<std::pair<const char *, ValueReader>> readers)
{
    for (const auto &[name, read] : readers) {
        const QString option = QLatin1String(name);
        for (const QString &value : parser.values(option)) {
            // Whatever readers took in before a refusal is not undone.
            if (!read(value))
                return QCoreApplication::translate("OptionValues", "bad value for --%1: %2").arg(option, value);
        }
    }
    return {};
}

} // namespace yoruka::tools
