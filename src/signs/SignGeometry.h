#pragma once
// The three signs of a bus, in dots: where the number box, the destination
// and the via line sit, and in which font each is set. One table holds them.

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace yoruka::signs {

enum class SignKind { Front, Side, Rear };

// The fonts a sign sets its texts in, by height.
enum class SignFontId {
    Gothic16,     // 16-dot bitmap gothic (Shinonome)
    Gothic16Bold, // the same, bold
    Outline24,    // IPAGothic printed at 24 pixels and sampled
    Outline24Bold,
};

// Where a sign shows the via stops.
enum class ViaPlacement {
    OwnLine, // a line of its own under the destination: "市役所・中央図書館 経由"
    Joined,  // before the destination, joined by arrows: "市役所→中央図書館→ＪＲ桜川駅"
    None,
};

struct SignGeometry
{
    SignKind kind;
    const char *name; // as the command lines and files name it
    QSize size;
    QRect numberBox;
    SignFontId numberFont;
    QRect destination;
    SignFontId destinationFont;
    ViaPlacement via;
    QRect viaLine; // for OwnLine
    SignFontId viaFont;
};

// Front: 192 × 40, number box at the left, destination over the via line.
// Side: 160 × 24, number box, via stops and destination in one line.
// Rear: 120 × 20, number box and a short destination.
inline constexpr std::array<SignGeometry, 3> kSignGeometries{{
    {SignKind::Front,
     "front",
     {192, 40},
     {0, 0, 40, 40},
     SignFontId::Outline24Bold,
     {42, 0, 150, 24},
     SignFontId::Outline24,
     ViaPlacement::OwnLine,
     {42, 24, 150, 16},
     SignFontId::Gothic16},
    {SignKind::Side,
     "side",
     {160, 24},
     {0, 0, 32, 24},
     SignFontId::Gothic16Bold,
     {34, 0, 126, 24},
     SignFontId::Outline24,
     ViaPlacement::Joined,
     {},
     SignFontId::Outline24},
    {SignKind::Rear,
     "rear",
     {120, 20},
     {0, 0, 32, 20},
     SignFontId::Gothic16Bold,
     {34, 2, 86, 16},
     SignFontId::Gothic16,
     ViaPlacement::None,
     {},
     SignFontId::Gothic16},
}};

const SignGeometry &signGeometry(SignKind kind);
// The sign a name (front, side, rear) stands for; nothing for another.
std::optional<SignKind> signKindNamed(const QString &name);

} // namespace yoruka::signs
