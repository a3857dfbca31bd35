/*
 * Gives data columns their captions for the stop table and turns kilometre posts into text and
 * back. Captions and the test for named columns ask the same two helpers which columns the options
 * choose, so both agree on them. Nothing is kept between calls.
 */
#include "tools/editor/DataColumns.h"

#include "board/FareTable.h"

namespace yoruka::editor {

namespace {

// A chosen column of 40 or below is a fare column, so it is passed over for the conventional one,
// as it is when the sound does not depend on a column.
int stepSoundColumn(const board::OptionSource *options)
{
    if (options && !options->stepSoundAlways() && options->stepSoundColumn() > board::kFareCells)
        return options->stepSoundColumn();
    return kStepSoundColumn;
}

int infoValueColumn(const board::OptionSource *options)
{
    if (options && options->dataValueDigit().enabled && options->dataValueColumn() > board::kFareCells)
        return options->dataValueColumn();
    return kInfoValueColumn;
}

} // namespace

QString dataColumnName(int dataIndex, const board::OptionSource *options)
{
    if (dataIndex >= 1 && dataIndex <= board::kFareCells)
        return QStringLiteral("運賃 %1").arg(dataIndex);
    // The editor's own two columns are tested before the chosen ones, so their captions win if the
    // options name 148 or 150.
    if (dataIndex == kKilometreColumn)
        return QStringLiteral("キロ程 (0.1 km)");
    if (dataIndex == kFareSectionColumn)
        return QStringLiteral("運賃区間");
    if (dataIndex == stepSoundColumn(options))
        return QStringLiteral("効果音 (1〜3)");
    if (dataIndex == infoValueColumn(options))
        return QStringLiteral("情報用数字の値");
    return QStringLiteral("Data %1").arg(dataIndex);
}

bool isNamedColumn(int dataIndex, const board::OptionSource *options)
{
    return dataIndex == kKilometreColumn || dataIndex == kFareSectionColumn || dataIndex == stepSoundColumn(options)
           || dataIndex == infoValueColumn(options);
}

QString kilometreText(std::int16_t tenths)
{
    // The sign is set apart because -5 / 10 is 0 and would lose it: -5 gives "-0.5".
    const int v = tenths;
    const QString sign = v < 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1.%2").arg(std::abs(v) / kTenthsPerKilometre).arg(std::abs(v) % kTenthsPerKilometre);
}

bool parseKilometres(const QString &text, std::int16_t &tenths, QString *error)
{
    const QString t = text.trimmed();
    const qsizetype dot = t.indexOf(u'.');
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    // "12." and ".5" are refused; four digits at most keep the product far within an int.
    bool ok = !whole.isEmpty() && whole.size() <= 4 && fraction.size() <= 1 && (dot < 0 || fraction.size() == 1);
    for (const QChar c : whole + fraction)
        ok = ok && c >= u'0' && c <= u'9';
    const int value = ok ? whole.toInt() * kTenthsPerKilometre + (fraction.isEmpty() ? 0 : fraction.toInt()) : -1;
    if (!ok || value > 32767) {
        if (error)
            *error
                = QStringLiteral(
                      "「%1」はキロ程にできません。0.0 から 3276.7 までの数を、小数点以下 1 桁までで入れてください。")
                      .arg(t);
        return false;
    }
    // Written on success alone; a refused text leaves the caller's value as it was.
    tenths = std::int16_t(value);
    return true;
}

} // namespace yoruka::editor
