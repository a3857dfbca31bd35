/*
 * Turns a PluginInfo into display lines, one per capability, with no other input. The barcode
 * details go between the flags and the company line, so the company line has index 5 without
 * barcodes and 9 with them.
 */
#include "ticket/PluginProperties.h"

namespace yoruka::ticket {

namespace {
QString can(bool yes)
{
    return yes ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
}
} // namespace

QStringList pluginPropertyLines(const PluginInfo &info)
{
    QStringList lines;
    // A plugin file may hold other 32-bit numbers in a flag; a 2 or a -1 shows as "不可".
    lines << QStringLiteral("日付の印字 ") + can(info.CanPrintDate == 1)
          << QStringLiteral("時刻の印字 ") + can(info.CanPrintTime == 1)
          << QStringLiteral("系統番号の印字 ") + can(info.CanPrintRoute == 1)
          << QStringLiteral("停名の印字 ") + can(info.CanPrintStopName == 1)
          << QStringLiteral("バーコード印字 ") + can(info.CanPrintBarcode == 1);
    if (info.CanPrintBarcode == 1) {
        lines << QStringLiteral("バーコード本数 ---> ") + QString::number(info.BarcodeCount)
              << QStringLiteral("バーコード系統方式 ")
                     + (info.BarcodeRouteScheme == 1 ? QStringLiteral("---> 連番式")
                                                     : QStringLiteral("---> 系統番号＋往復フラグ"))
              << QStringLiteral("設定可能な系統範囲 ---> 1 \uFF5E ") + QString::number(info.MaxRoute)
              << QStringLiteral("停留所認識範囲 ---> ") + QString::number(info.FirstStop) + QStringLiteral(" \uFF5E ")
                     + QString::number(info.LastStop);
    }
    // CompanyCount is a count and not a flag, so 3 passes here as well as 1.
    lines << QStringLiteral("社名切り替え:") + can(info.CompanyCount >= 1);
    return lines;
}

} // namespace yoruka::ticket
