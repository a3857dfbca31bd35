#pragma once
// The destination signs (行先表示器) as a window of their own: frameless,
// moved by dragging it, the front, side and rear signs (or those chosen) one
// under the other or side by side. A text that scrolls runs on a frame timer;
// when nothing moves the timer stands and nothing is painted again.

#include "app/WindowDrag.h"
#include "signs/SignContents.h"
#include "signs/SignFonts.h"
#include "signs/SignLayout.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace yoruka::clock {
class Clock;
}

namespace yoruka::app {

enum class SignArrangement {
    Stacked,    // one under the other
    SideBySide, // one beside the other, centred on a line
};

class SignWindow : public QWidget
{
    Q_OBJECT
public:
    // Pixels from one dot to the next and the size of a dot on screen.
    static constexpr int kDotPitch = 3;
    static constexpr int kDotSize = 2;
    // Pixels between the signs and around them.
    static constexpr int kGap = 6;
    static constexpr int kFrameMs = 33;

    explicit SignWindow(QWidget *parent = nullptr);

    // Which signs show, in the order of the sign table (none given: all
    // three). Each of these changes nothing when the value stays.
    void setChoice(const std::vector<signs::SignKind> &kinds);
    const std::vector<signs::SignKind> &choice() const { return m_choice; }
    void setArrangement(SignArrangement arrangement);
    SignArrangement arrangement() const { return m_arrangement; }
    void setTimings(const signs::SignTimings &timings);
    const signs::SignTimings &timings() const { return m_timings; }
    // Puts the window at a top-left of the program's choosing (no drag).
    void placeAt(QPoint topLeft);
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

signals:
    // The user has moved the window to this top-left (while dragging it).
    void draggedTo(QPoint topLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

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
    std::vector<signs::SignKind> m_choice;
    SignArrangement m_arrangement = SignArrangement::Stacked;
    signs::SignTimings m_timings;
    signs::SignFonts m_fonts;
    signs::SignContents m_contents;
    signs::SignFace m_face;
    bool m_hasFace = false;
    std::vector<Shown> m_shown;
    QTimer m_timer;
    qint64 m_startMs = 0;
    int m_redraws = 0;
    WindowDrag m_drag;
};

} // namespace yoruka::app
