#pragma once
// A one-row list box of the digits 0 to 9, as the list entry frame shows five
// of them for the route and three for the section. It draws its rows with the
// style's item-view look and keeps its state itself: a full item view (model,
// selection model, delegate, viewport, scroll-bar containers) for ten fixed
// digits would be most of the control panel's start-up.
//
// Its Click runs whenever the selection moves (mouse, keyboard, digit key or
// program) and on a click that leaves the selection where it was; once per
// click either way, and once for a double click.

#include <QFrame>

class QScrollBar;
class QStyleOptionViewItem;

namespace yoruka::widgets {

class DigitList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY clicked)
    Q_PROPERTY(int topRow READ topRow WRITE setTopRow)
public:
    static constexpr int kRows = 10;
    static constexpr int kRowHeight = 19;

    DigitList(bool scrollBar, QWidget *parent = nullptr);

    int selectedRow() const { return m_selected; } // -1: none
    int currentRow() const { return m_current; }   // -1: none
    int topRow() const { return m_top; }
    // The scroll bar at the right, or null for a list without one.
    QScrollBar *verticalScrollBar() const { return m_bar; }
    // Where a row is drawn, in the list's coordinates (empty when scrolled away).
    QRect rowRect(int row) const;
    int rowAt(const QPoint &position) const; // -1: no row there

public slots:
    // Selects the row and scrolls it into view, as a program choice.
    void setCurrentRow(int row);
    void setTopRow(int row);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect viewportRect() const;
    int visibleRows() const;
    void initItemOption(QStyleOptionViewItem &option) const;
    // Makes the row current and selects it (or clears the selection); a moved
    // selection runs the Click.
    void choose(int row, bool select);
    void ensureVisible(int row);
    void placeScrollBar();

    QScrollBar *m_bar = nullptr;
    int m_top = 0;
    int m_current = -1;
    int m_selected = -1;
    bool m_currentEverSet = false;
    // A press that moved the selection has had its Click already.
    bool m_movedSincePress = false;
    int m_pressedRow = -1;
    int m_wheel = 0;
};

} // namespace yoruka::widgets
