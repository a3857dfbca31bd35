#pragma once
// The destination signs (行先表示器) as a window of their own: frameless,
// moved by dragging it, the front, side and rear signs one under the other
// (or one of them). A text that scrolls runs on a frame timer; when nothing
// moves the timer stands and nothing is painted again.

#include "signs/SignContents.h"
#include "signs/SignFonts.h"
#include "signs/SignLayout.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace yoruka::clock {
class Clock;
}

namespace yoruka::app {

class SignWindow : public QWidget
{
    Q_OBJECT
public:
    // Pixels from one dot to the next and the size of a dot on screen.
    static constexpr int kDotPitch = 3;
    static constexpr int kDotSize = 2;
    static constexpr int kFrameMs = 33;

    explicit SignWindow(QWidget *parent = nullptr);

    // Which signs show: all three, or one.
    void setChoice(std::optional<signs::SignKind> only);
    void setTimings(const signs::SignTimings &timings);
    // The clock the scrolling runs on: the real one unless set.
    void setClock(clock::Clock &clock);

    // Shows the face on every sign; the same face again changes nothing.
    void showFace(const signs::SignContents &contents, const signs::SignFace &face);
    const signs::SignFace &face() const { return m_face; }

    bool isScrolling() const { return m_timer.isActive(); }
    // The sign pictures drawn anew so far (each meant a repaint of its part).
    int redrawCount() const { return m_redraws; }
    // The picture of one sign as shown, dot pitch and all (null when not shown).
    QImage signPicture(signs::SignKind kind) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Shown
    {
        signs::SignLayout layout;
        signs::SignFrame frame;
        QImage native;
        QImage picture;
        QRect at;
    };
    void rebuild();
    void tick();
    void draw(Shown &shown);

    clock::Clock *m_clock;
    std::optional<signs::SignKind> m_only;
    signs::SignTimings m_timings;
    signs::SignFonts m_fonts;
    signs::SignContents m_contents;
    signs::SignFace m_face;
    bool m_hasFace = false;
    std::vector<Shown> m_shown;
    QTimer m_timer;
    qint64 m_startMs = 0;
    int m_redraws = 0;
    bool m_draggingByHand = false;
    QPoint m_dragOffset;
};

} // namespace yoruka::app
