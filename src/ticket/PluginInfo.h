#pragma once
// What a ticket plugin can print and how large its ticket is: fourteen 32-bit
// integers, all zero until a plugin file fills them.

#include <cstdint>

namespace yoruka::ticket {

struct PluginInfo
{
    std::int32_t Reserved0 = 0;
    std::int32_t PreviewWidth = 0; // ticket picture, pixels
    std::int32_t PreviewHeight = 0;
    std::int32_t CanPrintDate = 0; // capability flags: only 1 means yes
    std::int32_t CanPrintTime = 0;
    std::int32_t CanPrintRoute = 0;
    std::int32_t CanPrintStopName = 0;
    std::int32_t CanPrintBarcode = 0;
    std::int32_t BarcodeCount = 0;
    std::int32_t MaxRoute = 0;           // routes 1..MaxRoute can be coded
    std::int32_t BarcodeRouteScheme = 0; // 1 sequential numbering, else route number + outbound/return flag
    std::int32_t FirstStop = 0;          // stop positions the plugin recognises
    std::int32_t LastStop = 0;
    std::int32_t CompanyCount = 0; // 1 or more: company names to switch between

    bool operator==(const PluginInfo &) const = default;
};

static_assert(sizeof(PluginInfo) == 56, "fourteen 32-bit fields, no padding");

} // namespace yoruka::ticket
