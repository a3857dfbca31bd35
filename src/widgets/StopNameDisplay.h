#pragma once
// The dot-matrix stop-name display of the fare panel: eight cells of 54 × 54
// pixels, each character printed in a Japanese face on an 18 × 18 work surface
// and shown as one 2 × 2 dot per black pixel. A name that does not fit scrolls
// from right to left, driven by a frame timer; setStopName always returns at once.
//
// Widget tree: the control (432 × 56) clips the frame (432 × 58 at 0,0), which
// clips the strip (the name's dots, at y −1, moved horizontally to scroll).

#include "widgets/DotGlyphSampler.h"
#include "widgets/StopNameLayout.h"
#include "widgets/StopNameScroll.h"
#include "widgets/StopNameTurns.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

namespace yoruka::clock {
class Clock;
}

namespace yoruka::widgets {

class PropertyBag;
class StopNameStrip;

// One stop's name in one language: "ja" (the fare data's own name, drawn as
// ever), "en" (Latin letters, half-width), "zh-Hans", "zh-Hant" or "ko" (one
// wide character a cell, from a face that has them).
struct StopNameTurn
{
    QString language;
    QString text;
};

class StopNameDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit StopNameDisplay(QWidget *parent = nullptr);
    ~StopNameDisplay() override;

    // Lays out and draws the name (the empty text blanks the strip and leaves a
    // running scroll going); starts scrolling when it does not fit, and ends a
    // running scroll, strip at left 0, when it does.
    void setStopName(const QString &text);
    // Shows the names one after another, the first at once: each for dwellMs,
    // a scrolling one until its first pass has ended if that is later, then
    // the next, and after the last the first again, until the next
    // setStopName or setStopNamesInTurn. While a name other than the Japanese
    // one is up, the prefix says "next" in its language. A single turn is
    // shown alone and stays.
    void setStopNamesInTurn(const QList<StopNameTurn> &turns, int dwellMs);
    // The turn shown now (0 without turns), and how many there are.
    int shownTurn() const { return m_turns.turn(); }
    int turnCount() const { return int(m_turnNames.size()); }
    // Draws one cell whose top-left corner on the strip is (x, y); a vertical
    // form in piece is replaced by its horizontal form.
    void DrawDot54(qint32 x, qint32 y, QString &piece);
    // Draws "次は" into the first two cells of the strip.
    void drawPrefix();
    // Paints the strip on screen now.
    void Refresh();

    // Restoring and saving through the container's property store; restoring
    // draws nothing and notifies nothing.
    void ReadProperties(const PropertyBag &store);
    void WriteProperties(PropertyBag &store) const;

    // Colours are 0x00BBGGRR.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color); // erases the strip
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    qint16 Mode() const { return m_mode; }
    void setMode(qint16 mode);
    // 0 flat, 1 three-dimensional. The frame has no border, so this changes
    // nothing visible; the frame keeps the display's size. Erases the strip.
    qint16 Appearance() const { return m_appearance; }
    void setAppearance(qint16 appearance);
    qint16 FontMode() const { return m_fontMode; }
    void setFontMode(qint16 mode);
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold);
    qint16 Speed() const { return m_speed; }
    void setSpeed(qint16 speed);
    qint32 ScrollStartWait() const { return m_scrollStartWait; }
    void setScrollStartWait(qint32 ms);
    // True when no scrolling is wanted; setting it true ends a running scroll.
    bool ScrollStop() const { return m_scrollStop; }
    void setScrollStop(bool stop);
    qint16 prefixMode() const { return m_tsugiwaMode; }
    void setPrefixMode(qint16 mode); // anything but 0, 1, 2 becomes 0
    quint32 prefixColor() const { return m_tsugiwaColor; }
    void setPrefixColor(quint32 color);
    qint16 prefixFontMode() const { return m_tsugiwaFontMode; }
    void setPrefixFontMode(qint16 mode);
    bool prefixBold() const { return m_tsugiwaBold; }
    void setPrefixBold(bool bold);

    // Scrolling state, for the panel and for looking at the display.
    bool isScrolling() const { return m_scroll.isRunning(); }
    int stripLeft() const; // pixels, relative to the frame
    int stripWidth() const;
    const QImage &stripImage() const;
    // On the control's clock, when the scrolling name has first passed the
    // left edge completely after the setStopName that started it; -1 when no
    // name scrolls.
    qint64 scrollPassEndMs() const;

    // Paints the display as it stands into `target` (RGB32) with its top-left
    // corner at `at`, scaled so that dots lie `pitch` pixels apart, each one a
    // square of whole pixels: sharp at any pitch. Pitch 3 is the control's own
    // size and gives the control's own picture.
    void paintAtPitch(QImage &target, QPoint at, int pitch) const;
    // The size paintAtPitch covers.
    static QSize sizeAtPitch(int pitch);

    // Puts the scroll where it stands msSinceSet milliseconds after the
    // setStopName that started it and holds it there (the frame timer stops), so
    // the display can be rendered at a chosen moment. The next setStopName runs
    // on real time again. Does nothing when no name scrolls.
    void advanceScrollTo(qint64 msSinceSet);

    // The clock the scroll runs on: the real one unless set. A clock of its
    // own drives the scroll with its advanced() steps; the clock must outlive
    // the control or be replaced first.
    void setClock(clock::Clock &clock);

    // Font rasterisations done so far (a repeated name adds none).
    qsizetype rasterisedGlyphs() const { return m_sampler.rasterisedCount(); }

signals:
    // A property was set (the container marks the control for saving).
    void propertyChanged(const QString &name);

private:
    struct PieceFace
    {
        QString drawn; // the piece after the horizontal-form replacement
        int code = 0;  // code page 932 code of its first character
    };

    const PieceFace &pieceFace(const QString &piece);
    void drawPattern(int x, int y, const DotGlyphKey &key, quint32 color);
    void drawName(const StopNameTurn &name);
    void drawWideName(const StopNameTurn &name, bool withPrefix);
    void showLayout(const StopNameLayout &layout);
    void drawTurnPrefix(const QString &language);
    void showTurnsDue();
    void scheduleTurn();
    void startScroll(const StopNameLayout &layout);
    void endScroll();
    enum class PaintNow { No, Yes };
    void onFrame(PaintNow paint);
    void showScrollPosition(PaintNow paint = PaintNow::No);
    void scheduleFrame();
    void catchUpScroll();

    StopNameStrip *m_strip = nullptr;
    QWidget *m_frame = nullptr;
    DotGlyphSampler m_sampler;
    QHash<QString, PieceFace> m_pieceFaces;

    StopNameScroll m_scroll;
    int m_scrollStartLeft = kStopNameFrameWidth;
    clock::Clock *m_clock;
    QMetaObject::Connection m_clockFollow;
    qint64 m_scrollStartMs = 0;
    QTimer m_frameTimer;
    StopNameTurns m_turns;
    QList<StopNameTurn> m_turnNames;
    QTimer m_turnTimer;

    quint32 m_backColor;
    quint32 m_foreColor;
    qint16 m_appearance = 1;
    bool m_tsugiwaBold = false;
    qint16 m_tsugiwaFontMode = 0;
    qint16 m_tsugiwaMode = 0;
    quint32 m_tsugiwaColor = 0x79B9FF;
    bool m_fontBold = false;
    qint16 m_fontMode = 0;
    qint16 m_mode = 0;
    qint32 m_scrollStartWait = 1500;
    qint16 m_speed = 5;
    bool m_scrollStop = true;
};

} // namespace yoruka::widgets
