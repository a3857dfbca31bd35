/*
 * Shows a stop name as a pattern of dots on a strip inside a fixed frame, and moves the strip when
 * the name's layout says it scrolls. A name passes from drawName through a layout to drawPattern,
 * which paints the sampled cells; showLayout then starts or ends the scroll. Positions follow from
 * the time on m_clock since m_scrollStartMs, while the frame timer only decides when to look. A
 * second, single-shot timer changes between names shown in turn. Except for the background,
 * properties of the look count from the next name drawn, so they have to be set before it.
 */
#include "widgets/StopNameDisplay.h"
#include "color/BgrColor.h"

#include "clock/Clock.h"
#include "text/Cp932.h"
#include "widgets/PropertyBag.h"
#include "widgets/StopNameFaces.h"
#include "widgets/StopNameLanguages.h"
#include "widgets/StopNameStrip.h"

#include <algorithm>
#include <cmath>

namespace yoruka::widgets {
namespace {

constexpr int kFrameHeight = 58;
constexpr int kStripTop = -1; // the first dot row lies one pixel above the frame
// At most 25 frames a second while the name moves: each frame costs the
// process about 0.8 ms however little it shows, mostly in the window system's
// round trips. 25 is the pixel rate of the options' default speed (0.025
// pixels a turn), so that speed still shows every pixel; faster ones jump by
// several pixels a frame at any frame rate the eye could follow.
constexpr int kFrameIntervalMs = 40;

// The look of a new control before any property is restored.
constexpr quint32 kInitialBackColor = 0x404040;
// These colours hold only until ReadProperties runs: a key absent from the store then gives the
// kDefault value below, not the initial one.
constexpr quint32 kInitialForeColor = 0x80C0FF;

// Property-store keys and their defaults.
constexpr quint32 kDefaultBackColor = 8421504;
constexpr quint32 kDefaultForeColor = 48895;
constexpr qint16 kDefaultSpeed = 5;
constexpr qint32 kDefaultScrollStartWait = 1500;
constexpr qint16 kDefaultAppearance = 1;
constexpr quint32 kDefaultPrefixColor = 7977471;

// The Window role shows only on a widget that fills its own background, which the constructor
// switches on for the frame.
void setBackgroundColor(QWidget *w, QRgb color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(color));
    w->setPalette(pal);
}

} // namespace

// Builds the frame with the strip inside it and hands the strip and the scroll their starting
// values. Both timers are only prepared here; they start when a name that scrolls, or a list of
// names in turn, is set.
StopNameDisplay::StopNameDisplay(QWidget *parent)
    : QWidget(parent), m_clock(&clock::Clock::real()), m_backColor(kInitialBackColor), m_foreColor(kInitialForeColor)
{
    setFixedSize(kStopNameFrameWidth, kStopNameStripHeight);
    m_frame = new QWidget(this);
    m_frame->setGeometry(0, 0, kStopNameFrameWidth, kFrameHeight);
    m_frame->setAutoFillBackground(true);
    m_strip = new StopNameStrip(m_frame);
    m_strip->move(0, kStripTop);
    m_strip->setBackground(color::rgbFromBgr(m_backColor));
    setBackgroundColor(m_frame, color::rgbFromBgr(m_backColor));

    m_scroll.setSpeed(m_speed);
    m_scroll.setStartWait(m_scrollStartWait);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(kFrameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { onFrame(PaintNow::Yes); });
    m_turnTimer.setTimerType(Qt::PreciseTimer);
    // Single-shot because each turn can have a length of its own; scheduleTurn plans every wake-up
    // anew.
    m_turnTimer.setSingleShot(true);
    connect(&m_turnTimer, &QTimer::timeout, this, [this] {
        showTurnsDue();
        // A clock of its own may not have reached the turn's end yet.
        if (!m_turnTimer.isActive())
            scheduleTurn();
    });
}

StopNameDisplay::~StopNameDisplay() = default;

// ---- drawing -------------------------------------------------------------

void StopNameDisplay::setStopName(const QString &text)
{
    // The turns end before the name is drawn, so no pending wake-up can replace it with a name of
    // the old list.
    m_turns.stop();
    m_turnNames.clear();
    m_turnTimer.stop();
    drawName({QStringLiteral("ja"), text});
}

// The pass end can be asked for only after drawName, since drawing the name is what starts its
// scroll. An empty list draws the empty name, which blanks the strip.
void StopNameDisplay::setStopNamesInTurn(const QList<StopNameTurn> &turns, int dwellMs)
{
    m_turnNames = turns;
    m_turnTimer.stop();
    m_turns.start(int(turns.size()), dwellMs, m_clock->nowMs());
    drawName(turns.isEmpty() ? StopNameTurn{} : turns.front());
    if (m_turns.isRunning())
        m_turns.setPassEnd(scrollPassEndMs());
    scheduleTurn();
}

void StopNameDisplay::showTurnsDue()
{
    bool drawn = false;
    // More than one turn may be due after a jump of the clock. Each name is drawn in passing,
    // because its own pass end has to reach m_turns before the next turn is asked for.
    while (m_turns.advanceTo(m_clock->nowMs())) {
        drawName(m_turnNames[m_turns.turn()]);
        m_turns.setPassEnd(scrollPassEndMs());
        drawn = true;
    }
    if (drawn)
        scheduleTurn();
}

void StopNameDisplay::scheduleTurn()
{
    const qint64 end = m_turns.turnEndsAt();
    if (end < 0) {
        m_turnTimer.stop();
        return;
    }
    // A turn already over wakes on the next pass of the event loop. A wait beyond an hour is cut
    // to an hour; the timer's handler then finds nothing due and plans the rest.
    m_turnTimer.start(int(std::clamp<qint64>(end - m_clock->nowMs(), 0, 3600 * 1000)));
}

// Draws one name by the current properties. The order matters: setting the strip's width clears
// it, so the width comes before prefix and pieces, and the scroll starts last, when the strip is
// complete. An empty text gets no prefix either.
void StopNameDisplay::drawName(const StopNameTurn &name)
{
    // The frame's background already follows BackColor (its setter and the
    // restore set both), so only the strip needs clearing here.
    const QString &text = name.text;
    if (text.isEmpty()) {
        m_strip->clear(); // a running scroll goes on moving the blank strip
        return;
    }

    const bool withPrefix = m_tsugiwaMode != 0;
    if (isWideLanguage(name.language)) {
        drawWideName(name, withPrefix);
        return;
    }
    StopNamePieces pieces = stopNamePieces(text);
    // A name without a language counts as Japanese. Japanese is laid out by its byte count, the
    // other narrow languages by their number of pieces.
    const bool japanese = name.language.isEmpty() || name.language == u"ja";
    const StopNameLayout layout = japanese ? stopNameLayout(pieces.layoutBytes, withPrefix)
                                           : latinNameLayout(int(pieces.pieces.size()), withPrefix);
    m_strip->setStripWidth(layout.stripWidth); // clears it too
    m_strip->setLeft(layout.startLeft);

    if (withPrefix)
        drawTurnPrefix(name.language);
    // The layout counts pieces from 1, the list from 0.
    for (int i = 1; i <= pieces.pieces.size(); ++i)
        DrawDot54(layout.pieceX(i), 0, pieces.pieces[i - 1]);
    m_strip->update();
    showLayout(layout);
}

// Every character takes the room of two bytes in the layout, so five characters are laid out as
// 10. They go straight to drawPattern with the face of their language, without the horizontal
// forms and the faces by code that DrawDot54 applies.
void StopNameDisplay::drawWideName(const StopNameTurn &name, bool withPrefix)
{
    const QStringList characters = wideNamePieces(name.text);
    const StopNameLayout layout = stopNameLayout(qint32(characters.size() * 2), withPrefix);
    m_strip->setStripWidth(layout.stripWidth);
    m_strip->setLeft(layout.startLeft);
    if (withPrefix)
        drawTurnPrefix(name.language);
    for (int i = 1; i <= characters.size(); ++i)
        drawPattern(layout.pieceX(i), 0,
                    {characters[i - 1], languageDotFace(name.language), m_fontBold, kDotFontPixels, 0}, m_foreColor);
    m_strip->update();
    showLayout(layout);
}

void StopNameDisplay::showLayout(const StopNameLayout &layout)
{
    // Set directly rather than by setScrollStop, so the layout's choice emits no propertyChanged.
    // A new name that scrolls thereby overrides an earlier stop.
    m_scrollStop = true;
    if (layout.scrolls) {
        m_scrollStop = false;
        startScroll(layout);
    } else {
        endScroll();
    }
}

// Outside Japanese, a prefix mode other than 0 only switches the prefix on; the choice between a
// small and a large second character belongs to drawPrefix.
void StopNameDisplay::drawTurnPrefix(const QString &language)
{
    if (language.isEmpty() || language == u"ja") {
        drawPrefix();
        return;
    }
    const PrefixFaces faces = prefixFacesFor(m_tsugiwaFontMode);
    for (const NextWordPiece &piece : nextWordPieces(language)) {
        const DotFace face = piece.wide ? DotFace::Wide : faces.tsugi;
        drawPattern(piece.x, 0, {piece.text, face, m_tsugiwaBold, piece.pixelSize, piece.penY}, m_tsugiwaColor);
    }
}

// Writes the form actually drawn back into the caller's piece, which is why the list of pieces in
// drawName cannot be const. An empty piece leaves its place blank.
void StopNameDisplay::DrawDot54(qint32 x, qint32 y, QString &piece)
{
    if (piece.isEmpty())
        return;
    const PieceFace &pf = pieceFace(piece);
    piece = pf.drawn;
    const DotGlyphKey key{pf.drawn, stopNameFaceFor(m_fontMode, pf.code), m_fontBold, kDotFontPixels, 0};
    drawPattern(x, y, key, m_foreColor);
}

// Places the two characters one cell apart. Only mode 1 makes the second one small; any other mode
// that gets here draws both at full size.
void StopNameDisplay::drawPrefix()
{
    const PrefixFaces faces = prefixFacesFor(m_tsugiwaFontMode);
    drawPattern(0, 0, {QStringLiteral("次"), faces.tsugi, m_tsugiwaBold, kDotFontPixels, 0}, m_tsugiwaColor);
    // The small は sits 4 pixels lower so its foot lines up with that of 次.
    const bool small = m_tsugiwaMode == 1;
    drawPattern(
        kStopNameCellPixels, 0,
        {QStringLiteral("は"), faces.wa, m_tsugiwaBold, small ? kDotSmallFontPixels : kDotFontPixels, small ? 4 : 0},
        m_tsugiwaColor);
}

// Paints the strip at once instead of waiting for the event loop.
void StopNameDisplay::Refresh()
{
    m_strip->repaint();
}

// Remembers the drawn form and CP932 code of each piece. Neither depends on a property, so the
// entries stay valid when the font mode changes. Use the reference before the next call, which may
// insert.
const StopNameDisplay::PieceFace &StopNameDisplay::pieceFace(const QString &piece)
{
    auto it = m_pieceFaces.constFind(piece);
    if (it != m_pieceFaces.constEnd())
        return *it;
    PieceFace pf;
    pf.drawn = stopNameHorizontalForm(piece);
    pf.code = text::firstCp932Code(pf.drawn);
    return *m_pieceFaces.insert(piece, pf);
}

// Colours are kept in BGR order, as the properties hold them, and are turned into RGB here, so
// callers pass them unconverted.
void StopNameDisplay::drawPattern(int x, int y, const DotGlyphKey &key, quint32 color)
{
    m_strip->paintCell(x, y, m_sampler.pattern(key), color::rgbFromBgr(color));
}

// ---- scrolling -----------------------------------------------------------

void StopNameDisplay::startScroll(const StopNameLayout &layout)
{
    // At speed 0 the name would stand still although its layout asks for a scroll, hence the raise
    // to 1.
    if (m_speed == 0)
        setSpeed(1); // through the setter, so the change is saved
    m_scroll.setSpeed(m_speed);
    m_scroll.setStartWait(m_scrollStartWait);
    m_scrollStartLeft = layout.startLeft;
    m_scroll.start(layout.stripWidth, layout.startLeft);
    // This moment is the zero point of the scroll's time: the later calls of advanceTo pass the
    // clock's reading less this one.
    m_scrollStartMs = m_clock->nowMs();
    m_scroll.advanceTo(0);
    showScrollPosition();
    scheduleFrame();
}

// Once the scroll is stopped, showScrollPosition puts the strip back to 0, so this also sets the
// place of a name that does not scroll.
void StopNameDisplay::endScroll()
{
    m_frameTimer.stop();
    m_scroll.stop();
    showScrollPosition();
}

// Follows another clock, which is not owned and must outlive its use here. The old clock is
// disconnected first, so that only one drives the display.
void StopNameDisplay::setClock(clock::Clock &clock)
{
    if (&clock == m_clock)
        return;
    disconnect(m_clockFollow);
    m_clock = &clock;
    m_clockFollow = connect(&clock, &clock::Clock::advanced, this, [this] {
        // Turns go before the frame, since a new name may restart or end the scroll that the frame
        // would move.
        if (m_turns.isRunning())
            showTurnsDue();
        // An idle frame timer means the strip was placed by advanceScrollTo, and an advancing
        // clock then leaves it there.
        if (m_scroll.isRunning() && m_frameTimer.isActive())
            onFrame(PaintNow::No);
    });
    // A scroll under way goes on from where it stands.
    m_scrollStartMs = m_clock->nowMs() - m_scroll.nextTurnAt();
}

// The position comes from the whole time elapsed, not from a count of frames, so a late frame
// makes the name jump but never fall behind.
void StopNameDisplay::onFrame(PaintNow paint)
{
    m_scroll.advanceTo(m_clock->nowMs() - m_scrollStartMs);
    // A frame of the timer is painted at once rather than through a posted
    // update: one pass of the event loop per frame instead of two.
    showScrollPosition(paint);
    scheduleFrame();
}

void StopNameDisplay::showScrollPosition(PaintNow paint)
{
    const int left = m_scroll.isRunning() ? m_scroll.leftPixel() : 0;
    if (paint == PaintNow::Yes)
        m_strip->setLeftNow(left);
    else
        m_strip->setLeft(left);
}

void StopNameDisplay::scheduleFrame()
{
    if (!m_scroll.isRunning()) {
        m_frameTimer.stop();
        return;
    }
    // Wake only when the shown pixel changes: a slow name moves a pixel every
    // few hundred turns, and while the strip waits beyond the right edge
    // nothing moves until it is due to enter again. Never more than one frame
    // per FrameIntervalMs while it moves.
    const qint64 due = m_scroll.nextMoveAt() - (m_clock->nowMs() - m_scrollStartMs);
    // While moving, a change due in 10 ms waits the full 40 and one due in 300 waits 300; while
    // the strip waits out of sight, 10 stays 10. Anything longer is cut to a second, after which
    // onFrame plans again.
    const qint64 interval = std::clamp<qint64>(due, m_scroll.isWaiting() ? 1 : kFrameIntervalMs, 1000);
    // Starting a running timer would begin its period afresh, so it is left alone while the
    // interval stays the same.
    if (!m_frameTimer.isActive() || m_frameTimer.interval() != interval)
        m_frameTimer.start(int(interval));
}

// Restarts the scroll from its first position before advancing, so a time earlier than the present
// one can be shown too. The frame timer is stopped so that it does not carry the strip on from
// there.
void StopNameDisplay::advanceScrollTo(qint64 msSinceSet)
{
    if (!m_scroll.isRunning())
        return;
    m_frameTimer.stop();
    m_scroll.start(m_scroll.stripWidth(), m_scrollStartLeft);
    m_scroll.advanceTo(msSinceSet);
    showScrollPosition();
}

int StopNameDisplay::stripLeft() const
{
    return m_strip->left();
}

int StopNameDisplay::stripWidth() const
{
    return m_strip->stripWidth();
}

const QImage &StopNameDisplay::stripImage() const
{
    return m_strip->image();
}

// Turns the scroll's own time into clock time for m_turns: a pass ending at 9000 in a scroll begun
// at 2000 ends at 11000. Without a scroll, or without an end to its pass, the answer is -1.
qint64 StopNameDisplay::scrollPassEndMs() const
{
    if (!m_scroll.isRunning())
        return -1;
    const qint64 pass = m_scroll.passEndsAt();
    return pass < 0 ? -1 : m_scrollStartMs + pass;
}

// The control is scaled by pitch / kDotPitch, in integer arithmetic; paintAtPitch fills an area of
// this size.
QSize StopNameDisplay::sizeAtPitch(int pitch)
{
    return QSize((kStopNameFrameWidth * pitch + 1) / kDotPitch, (kStopNameStripHeight * pitch + 1) / kDotPitch);
}

// Draws the strip's present state into an image at another dot distance. It works from the dot
// patterns of the cells, not from the strip's picture, so the dots stay whole squares. The target
// needs a format of 32 bits per pixel, as its lines are written as QRgb.
void StopNameDisplay::paintAtPitch(QImage &target, QPoint at, int pitch) const
{
    pitch = std::max(pitch, 1);
    const QRect area = QRect(at, sizeAtPitch(pitch)).intersected(target.rect());
    if (area.isEmpty())
        return;
    // Whole pixels from control pixels, rounded alike everywhere so that every
    // dot of a cell keeps the same size and distance.
    auto scaled = [pitch](int x) { return int(std::floor((double(x) * pitch) / kDotPitch + 0.5)); };
    const int dot = (kDotSize * pitch + 1) / kDotPitch;
    auto fill = [&target](const QRect &r, QRgb color) {
        // QRect's bottom and right are inclusive. An empty intersection has its bottom above its
        // top, so nothing is written for a dot outside the area.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(target.scanLine(y));
            std::fill(line + r.left(), line + r.right() + 1, color);
        }
    };
    fill(area, m_strip->background());
    const int left = m_strip->left();
    // Two offsets add up: the place of the strip widget within the control, and the scroll
    // position of the picture on it.
    const QPoint stripAt = m_strip->mapTo(this, QPoint(0, 0));
    for (const StopNameStrip::Cell &cell : m_strip->cells()) {
        const int x0 = at.x() + scaled(stripAt.x() + left + cell.at.x());
        const int y0 = at.y() + scaled(stripAt.y() + cell.at.y());
        if (x0 > area.right() || x0 + kDotSamples * pitch < area.left())
            continue;
        for (int r = 0; r < kDotSamples; ++r) {
            // The lowest bit is the leftmost dot: a row of binary 101 lights columns 0 and 2, at
            // x0 and x0 + 2 * pitch. Only a cell's corner is rounded; within it the steps are
            // whole pixels.
            const quint32 row = cell.pattern.rows[size_t(r)];
            for (int c = 0; row && c < kDotSamples; ++c) {
                // As on the strip: dots beyond its ends are not there.
                const int onStrip = cell.at.x() + c * kDotPitch;
                if (onStrip < 0 || onStrip >= m_strip->stripWidth())
                    continue;
                if ((row >> c) & 1u)
                    fill(QRect(x0 + c * pitch, y0 + r * pitch, dot, dot).intersected(area), cell.color);
            }
        }
    }
}

// ---- properties ----------------------------------------------------------

void StopNameDisplay::setBackColor(quint32 color)
{
    // The background changes at once under the name already shown. Like the other setters, this
    // one emits propertyChanged even when the value stays the same.
    m_backColor = color;
    m_strip->setBackground(color::rgbFromBgr(color));
    setBackgroundColor(m_frame, color::rgbFromBgr(color));
    emit propertyChanged(QStringLiteral("BackColor"));
}

// The cells on the strip keep the colour they were painted with; the new one shows from the next
// name on. The setters of the font and the prefix work the same way.
void StopNameDisplay::setForeColor(quint32 color)
{
    m_foreColor = color;
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void StopNameDisplay::setMode(qint16 mode)
{
    m_mode = mode;
    emit propertyChanged(QStringLiteral("Mode"));
}

void StopNameDisplay::setAppearance(qint16 appearance)
{
    m_appearance = appearance;
    m_strip->setBackground(color::rgbFromBgr(m_backColor));
    emit propertyChanged(QStringLiteral("Appearance"));
}

void StopNameDisplay::setFontMode(qint16 mode)
{
    m_fontMode = mode;
    emit propertyChanged(QStringLiteral("FontMode"));
}

void StopNameDisplay::setFontBold(bool bold)
{
    m_fontBold = bold;
    emit propertyChanged(QStringLiteral("FontBold"));
}

void StopNameDisplay::setSpeed(qint16 speed)
{
    // The turns until now ran at the old speed; the frame timer may sleep long
    // at a slow one, so catch up first and plan the next frame anew.
    catchUpScroll();
    m_speed = speed;
    m_scroll.setSpeed(speed);
    if (m_scroll.isRunning())
        scheduleFrame();
    emit propertyChanged(QStringLiteral("Speed"));
}

void StopNameDisplay::setScrollStartWait(qint32 ms)
{
    // As in setSpeed, the time already passed is counted under the old wait before the new one
    // applies.
    catchUpScroll();
    m_scrollStartWait = ms;
    m_scroll.setStartWait(ms);
    if (m_scroll.isRunning())
        scheduleFrame();
    emit propertyChanged(QStringLiteral("ScrollStartWait"));
}

// Does nothing while the frame timer is idle, which leaves a strip placed by advanceScrollTo where
// it is.
void StopNameDisplay::catchUpScroll()
{
    if (!m_scroll.isRunning() || !m_frameTimer.isActive())
        return;
    m_scroll.advanceTo(m_clock->nowMs() - m_scrollStartMs);
    showScrollPosition();
}

// Stopping returns the strip to its left end. Passing false only stores the flag: the scroll
// begins again when a name is next drawn.
void StopNameDisplay::setScrollStop(bool stop)
{
    m_scrollStop = stop;
    if (stop && m_scroll.isRunning())
        endScroll();
    emit propertyChanged(QStringLiteral("ScrollStop"));
}

void StopNameDisplay::setPrefixMode(qint16 mode)
{
    // A mode outside 0 to 2 becomes 0, which means no prefix.
    m_tsugiwaMode = (mode >= 0 && mode <= 2) ? mode : qint16(0);
    emit propertyChanged(QStringLiteral("TsugiwaMode"));
}

void StopNameDisplay::setPrefixColor(quint32 color)
{
    m_tsugiwaColor = color;
    emit propertyChanged(QStringLiteral("TsugiwaColor"));
}

void StopNameDisplay::setPrefixFontMode(qint16 mode)
{
    m_tsugiwaFontMode = mode;
    emit propertyChanged(QStringLiteral("TsugiwaFontMode"));
}

void StopNameDisplay::setPrefixBold(bool bold)
{
    m_tsugiwaBold = bold;
    emit propertyChanged(QStringLiteral("TsugiwaBold"));
}

// Fills the members directly, so restoring emits no propertyChanged. The background is updated at
// once, but a name already on the strip is not redrawn.
void StopNameDisplay::ReadProperties(const PropertyBag &store)
{
    m_backColor = store.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor).toUInt();
    m_strip->setBackground(color::rgbFromBgr(m_backColor));
    setBackgroundColor(m_frame, color::rgbFromBgr(m_backColor));
    m_foreColor = store.ReadProperty(QStringLiteral("ForeColor"), kDefaultForeColor).toUInt();
    m_speed = qint16(store.ReadProperty(QStringLiteral("Speed"), kDefaultSpeed).toInt());
    m_scrollStartWait = store.ReadProperty(QStringLiteral("ScrollStartWait"), kDefaultScrollStartWait).toInt();
    m_mode = qint16(store.ReadProperty(QStringLiteral("Mode"), 0).toInt());
    m_appearance = qint16(store.ReadProperty(QStringLiteral("Appearance"), kDefaultAppearance).toInt());
    m_fontMode = qint16(store.ReadProperty(QStringLiteral("FontMode"), 0).toInt());
    m_fontBold = store.ReadProperty(QStringLiteral("FontBold"), false).toBool();
    // Stored as it is: only the setter limits the prefix mode.
    m_tsugiwaMode = qint16(store.ReadProperty(QStringLiteral("TsugiwaMode"), 0).toInt());
    m_tsugiwaColor = store.ReadProperty(QStringLiteral("TsugiwaColor"), kDefaultPrefixColor).toUInt();
    m_tsugiwaFontMode = qint16(store.ReadProperty(QStringLiteral("TsugiwaFontMode"), 0).toInt());
    m_tsugiwaBold = store.ReadProperty(QStringLiteral("TsugiwaBold"), false).toBool();
    // The members were set without their setters, so the scroll has to be told of speed and wait
    // here.
    m_scroll.setSpeed(m_speed);
    m_scroll.setStartWait(m_scrollStartWait);
}

// Each key's default has to match the one in ReadProperties; if they differed, a value left out of
// the store as a default would come back changed. The stop flag is not among the stored
// properties.
void StopNameDisplay::WriteProperties(PropertyBag &store) const
{
    store.WriteProperty(QStringLiteral("BackColor"), m_backColor, kDefaultBackColor);
    store.WriteProperty(QStringLiteral("ForeColor"), m_foreColor, kDefaultForeColor);
    store.WriteProperty(QStringLiteral("Speed"), m_speed, kDefaultSpeed);
    store.WriteProperty(QStringLiteral("ScrollStartWait"), m_scrollStartWait, kDefaultScrollStartWait);
    store.WriteProperty(QStringLiteral("Mode"), m_mode, qint16(0));
    store.WriteProperty(QStringLiteral("Appearance"), m_appearance, kDefaultAppearance);
    store.WriteProperty(QStringLiteral("FontMode"), m_fontMode, qint16(0));
    store.WriteProperty(QStringLiteral("FontBold"), m_fontBold, false);
    store.WriteProperty(QStringLiteral("TsugiwaMode"), m_tsugiwaMode, qint16(0));
    store.WriteProperty(QStringLiteral("TsugiwaColor"), m_tsugiwaColor, kDefaultPrefixColor);
    store.WriteProperty(QStringLiteral("TsugiwaFontMode"), m_tsugiwaFontMode, qint16(0));
    store.WriteProperty(QStringLiteral("TsugiwaBold"), m_tsugiwaBold, false);
}

} // namespace yoruka::widgets
