#pragma once
// A ticket plugin as read from its file: what it can print, its comment, the
// company names and the drawing elements of the ticket. Nothing in a plugin
// is ever run; it only describes what to draw.

#include "ticket/Barcode.h"
#include "ticket/PluginInfo.h"
#include "ticket/TicketTemplate.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace yoruka::ticket {

enum class TextAlign { Left, Center, Right };

struct TicketFont
{
    QString family = QStringLiteral("IPAGothic");
    int pixelSize = 12;
    int weight = 400; // 100..900, 400 normal, 700 bold
};

// A text in a box: aligned across, centred down; squeezed across to the box
// when `fit` is set and it is too wide.
struct TextElement
{
    TicketTemplate text;
    QRect box;
    TicketFont font;
    TextAlign align = TextAlign::Left;
    bool fit = false;
    QColor color = Qt::black;
};

struct LineElement
{
    QPoint from, to;
    int lineWidth = 1;
    QColor color = Qt::black;
};

struct FrameElement
{
    QRect box;
    int lineWidth = 1;
    QColor color = Qt::black;
    std::optional<QColor> fill;
};

// The ticket number, large: as tall as the box allows and squeezed to its
// width, optionally white on a filled box.
struct TicketNumberElement
{
    QRect box;
    TicketFont font;
    int digits = 0; // zero-padded to this many digits
    bool inverse = false;
    QColor color = Qt::black;
};

struct BarcodeElement
{
    Symbology symbology = Symbology::Codabar;
    TicketTemplate data;
    QPoint position; // top-left of the first bar
    int height = 20;
    int narrow = 1;
    int wide = 3;
    QChar start = u'A', stop = u'A'; // Codabar only
    bool showText = false;           // the characters below the bars
    TicketFont font;
};

using TicketElement = std::variant<TextElement, LineElement, FrameElement, TicketNumberElement, BarcodeElement>;

struct TicketPlugin
{
    PluginInfo info;
    QString comment;
    QStringList companies;
    std::vector<TicketElement> elements;
};

struct PluginRead
{
    std::optional<TicketPlugin> plugin;
    QString why; // for a refusal: what is wrong, for the plugin's author
};

// Largest plugin file read.
inline constexpr qint64 kMaxPluginBytes = 1024 * 1024;
// Sizes a ticket may have, in pixels.
inline constexpr int kMaxTicketSide = 2000;

// Reads a plugin from the bytes of its file.
PluginRead parseTicketPlugin(const QByteArray &bytes);
// Reads the plugin file at `path`; an empty path, a missing or unreadable file
// or one over the size limit is no plugin either.
PluginRead readTicketPlugin(const QString &path);

} // namespace yoruka::ticket
