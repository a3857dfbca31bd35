// The property list of the options page, line by line.
#include "ticket/PluginProperties.h"

#include <gtest/gtest.h>

using namespace yoruka::ticket;

// Compares the whole list, so an extra, absent or reordered line fails as surely as a wrong word.
// With CanPrintBarcode at 2 the four barcode lines drop out, which leaves six of the ten that the
// next test expects.
TEST(PluginPropertyLines, SixLinesWithoutBarcodes)
{
    PluginInfo info;
    info.CanPrintDate = 1;
    info.CanPrintTime = 2; // only 1 means yes
    info.CanPrintRoute = 0;
    info.CanPrintStopName = 1;
    info.CanPrintBarcode = 2;
    info.BarcodeCount = 3; // not listed without barcode printing
    info.CompanyCount = 0;
    EXPECT_EQ(pluginPropertyLines(info), (QStringList{
                                             "日付の印字 ---> 可能",
                                             "時刻の印字 ---> 不可",
                                             "系統番号の印字 ---> 不可",
                                             "停名の印字 ---> 可能",
                                             "バーコード印字 ---> 不可",
                                             "社名切り替え:---> 不可",
                                         }));
}

// The long form, again compared whole. The four capabilities left unset come out as "不可", so a
// fresh PluginInfo must not hold 1 in them. MaxRoute gives just the upper end of the route range,
// whose lower end is 1, while the stop range takes both ends from the info.
TEST(PluginPropertyLines, TenLinesWithBarcodes)
{
    PluginInfo info;
    info.CanPrintBarcode = 1;
    info.BarcodeCount = 2;
    info.BarcodeRouteScheme = 1;
    info.MaxRoute = 999;
    info.FirstStop = 1;
    info.LastStop = 99;
    info.CompanyCount = 2; // 1 or more is "可能"
    const QStringList lines = pluginPropertyLines(info);
    EXPECT_EQ(lines, (QStringList{
                         "日付の印字 ---> 不可",
                         "時刻の印字 ---> 不可",
                         "系統番号の印字 ---> 不可",
                         "停名の印字 ---> 不可",
                         "バーコード印字 ---> 可能",
                         "バーコード本数 ---> 2",
                         "バーコード系統方式 ---> 連番式",
                         "設定可能な系統範囲 ---> 1 \uFF5E 999",
                         "停留所認識範囲 ---> 1 \uFF5E 99",
                         "社名切り替え:---> 可能",
                     }));
    // The tilde is the fullwidth one, not the wave dash.
    EXPECT_TRUE(lines[7].contains(QChar(0xFF5E)));
    EXPECT_FALSE(lines[7].contains(QChar(0x301C)));

    // Index 6 is the scheme line. Of the values tried, 1 gives "連番式" and 0, 2 and -1 all share the
    // other text.
    for (int scheme : {0, 2, -1}) {
        info.BarcodeRouteScheme = scheme;
        EXPECT_EQ(pluginPropertyLines(info)[6], QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"));
    }
    info.FirstStop = -3;
    info.LastStop = 300;
    EXPECT_EQ(pluginPropertyLines(info)[8], QStringLiteral("停留所認識範囲 ---> -3 \uFF5E 300"));
}
