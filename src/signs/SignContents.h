#pragma once
// What a route's destination signs (行先表示器) say: the route number box
// (系統番号), the destination and the via line (経由), changing from a given
// stop on, the colours, and what shows out of service (回送).

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace yoruka::signs {

// How the sign's dots light: one colour (amber or white LEDs) or full colour.
enum class SignColours { Amber, White, Full };

// The destination and via line from one stop of the route on.
struct SignStage
{
    int fromStop = 1; // 1-based row of the fare data file
    QString destination;
    QString via; // stops passed, separated by "・"; empty for none

    QStringList viaStops() const;
    bool operator==(const SignStage &) const = default;
};

struct SignContents
{
    QString number; // 系統番号; empty for a sign without a number box text
    std::optional<QRgb> numberBackground;
    std::optional<QRgb> numberText;
    SignColours colours = SignColours::Amber;
    QString outOfService = QStringLiteral("回送"); // empty: the sign goes dark
    // Ordered by fromStop, the first from stop 1.
    std::vector<SignStage> stages;

    // The stage shown at the stop (the last one starting at or before it).
    const SignStage &stageAt(int stop) const;
    bool operator==(const SignContents &) const = default;
};

// Whether the bus is in service: out of service (the fare display cleared)
// the signs show outOfService.
enum class SignService { InService, OutOfService };

// The texts one sign shows at a moment.
struct SignFace
{
    QString number;
    QString destination;
    QStringList via;
    bool dark = false; // nothing lit at all
    bool outOfService = false;

    bool operator==(const SignFace &) const = default;
};

SignFace signFaceAt(const SignContents &contents, int stop, SignService service);

// The signs of a route without a signs file: its last stop's name under its
// number.
SignContents defaultSignContents(const QString &routeText, const QString &lastStopName);

} // namespace yoruka::signs
