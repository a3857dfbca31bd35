/*
 * Supplies a valid ticket plugin as a JSON object, together with helpers that alter one part of it
 * and turn the result into bytes for the parser. The helpers take the object by value and return
 * the changed copy, so calls can be nested and the starting description stays as it was.
 */
#pragma once
// A complete plugin description to start from; tests change one thing in it.

#include "ticket/TicketPlugin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace yoruka::ticket::test {

// Tests depend on the order and places of the elements: withElement picks them by index (0 is the
// frame, 5 the NW-7 barcode, 6 the ITF one), and the barcode tests read pixel rows that cross the
// bars at y 50 and y 76.
inline QJsonObject fullPlugin()
{
    const char *text = R"({
      "format": "yoruka-ticket-plugin",
      "version": 1,
      "info": {
        "PreviewWidth": 200, "PreviewHeight": 100,
        "CanPrintDate": 1, "CanPrintTime": 1, "CanPrintRoute": 1, "CanPrintStopName": 1,
        "CanPrintBarcode": 1, "BarcodeCount": 2, "MaxRoute": 999, "BarcodeRouteScheme": 1,
        "FirstStop": 1, "LastStop": 99
      },
      "comment": ["line one", "line two"],
      "companies": ["桜川交通", "みなと観光バス"],
      "elements": [
        {"type": "frame", "x": 0, "y": 0, "width": 200, "height": 100, "lineWidth": 2},
        {"type": "ticketNumber", "x": 4, "y": 4, "width": 50, "height": 40, "digits": 2},
        {"type": "text", "text": "{stopName}", "x": 60, "y": 4, "width": 136, "height": 16, "fit": true,
         "font": {"family": "IPAGothic", "size": 14, "weight": "bold"}},
        {"type": "text", "text": "{year}.{month:2}.{day:2} {time}", "x": 60, "y": 22, "width": 136, "height": 12},
        {"type": "line", "x1": 0, "y1": 46, "x2": 199, "y2": 46},
        {"type": "barcode", "symbology": "nw7", "data": "{route:3}{stop:3}", "x": 20, "y": 50, "height": 20,
         "narrow": 2, "wide": 5, "start": "A", "stop": "B"},
        {"type": "barcode", "symbology": "itf", "data": "{ticket:2}{stop:3}", "x": 20, "y": 76, "height": 20,
         "narrow": 2, "wide": 6}
      ]
    })";
    // Malformed JSON is not reported here: it would give a null document and thus an empty object,
    // so a typing error in the text above shows up later as a refused plugin.
    return QJsonDocument::fromJson(text).object();
}

inline QByteArray bytesOf(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// Element `i` of a plugin object, changed by `change`.
template<class F>
QJsonObject withElement(QJsonObject plugin, int i, F change)
{
    // Qt's JSON getters return copies. The changed element must be put back into the array and the
    // array into the plugin, or the change is lost. The index must exist in the array.
    QJsonArray elements = plugin.value("elements").toArray();
    QJsonObject e = elements.at(i).toObject();
    change(e);
    elements[i] = e;
    plugin["elements"] = elements;
    return plugin;
}

// Applies a change to the info object and stores it back, for the same reason as in withElement.
template<class F>
QJsonObject withInfo(QJsonObject plugin, F change)
{
    QJsonObject info = plugin.value("info").toObject();
    change(info);
    plugin["info"] = info;
    return plugin;
}

} // namespace yoruka::ticket::test
