/*
 * Draws ten fixed digit rows and turns keys, mouse and program calls into scrolling and selection.
 * Three row numbers make up the state: the top row shown, the current row that keys start from,
 * and the selected row, which may be none while a current row remains. Key choices, presses, drags
 * and setCurrentRow all pass through choose, which scrolls the row into view and emits clicked
 * when the selection changes. The mouse handlers share a flag that tells the release whether that
 * signal has already been given. The wheel and the scroll bar move only the top row.
 */
#include "widgets/DigitList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

namespace yoruka::widgets {

DigitList::DigitList(bool scrollBar, QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    if (scrollBar) {
        m_bar = new QScrollBar(Qt::Vertical, this);
        m_bar->setFocusPolicy(Qt::NoFocus);
        // The range matches the limits in setTopRow, so even the digit 9 can stand at the top with
        // empty space below it.
        m_bar->setRange(0, kRows - 1);
        m_bar->setPageStep(1);
        connect(m_bar, &QScrollBar::valueChanged, this, &DigitList::setTopRow);
    }
}

QRect DigitList::viewportRect() const
{
    QRect view = contentsRect();
    // QRect's right edge is inclusive. With contents ending at column 99 and a bar 17 wide, rows
    // end at column 82 and placeScrollBar starts the bar at 83.
    if (m_bar)
        view.setRight(view.right() - m_bar->sizeHint().width());
    return view;
}

int DigitList::visibleRows() const
{
    // Only whole rows count, and at least one, so that the page keys still move in a very low
    // list.
    return qMax(1, viewportRect().height() / kRowHeight);
}

QRect DigitList::rowRect(int row) const
{
    const QRect view = viewportRect();
    const QRect rect(view.left(), view.top() + (row - m_top) * kRowHeight, view.width(), kRowHeight);
    // A row cut by the lower edge gives just its visible part; a row outside the view or the
    // digits gives an empty rectangle.
    return row < 0 || row >= kRows ? QRect() : rect.intersected(view);
}

int DigitList::rowAt(const QPoint &position) const
{
    const QRect view = viewportRect();
    if (!view.contains(position))
        return -1;
    const int row = m_top + (position.y() - view.top()) / kRowHeight;
    // When scrolled down, the blank area below the digit 9 belongs to no row.
    return row < kRows ? row : -1;
}

void DigitList::setTopRow(int row)
{
    row = qBound(0, row, kRows - 1);
    if (row == m_top)
        return;
    m_top = row;
    // The bar's own change comes back here and finds the row already set.
    if (m_bar)
        m_bar->setValue(row);
    update();
}

// Scrolls no further than needed: with five rows visible from 0, asking for row 7 makes 3 the top
// row, and 7 comes last.
void DigitList::ensureVisible(int row)
{
    if (row < m_top)
        setTopRow(row);
    else if (row >= m_top + visibleRows())
        setTopRow(row - visibleRows() + 1);
}

// Expects a row from 0 to 9; callers check or clamp it. Clearing the selection still leaves the
// row current.
void DigitList::choose(int row, bool select)
{
    m_current = row;
    m_currentEverSet = true;
    ensureVisible(row);
    const int selected = select ? row : -1;
    update();
    if (selected == m_selected)
        return;
    // The state is complete before the signal goes out, so a handler that reads selectedRow gets
    // the new digit.
    m_selected = selected;
    m_movedSincePress = true;
    emit clicked();
}

void DigitList::setCurrentRow(int row)
{
    // Rows out of range are ignored, and choosing the digit already selected emits nothing.
    if (row >= 0 && row < kRows)
        choose(row, true);
}

void DigitList::placeScrollBar()
{
    if (!m_bar)
        return;
    const QRect inside = contentsRect();
    const int width = m_bar->sizeHint().width();
    m_bar->setGeometry(inside.right() - width + 1, inside.top(), width, inside.height());
}

void DigitList::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeScrollBar();
}

void DigitList::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // The bar's preferred width may change with the style, so its place is worked out again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        placeScrollBar();
}

// The options an item view gives its items, so that the rows look as a
// list box's rows look in this style.
void DigitList::initItemOption(QStyleOptionViewItem &option) const
{
    option.initFrom(this);
    // These states describe the whole widget; copied to each row, they would mark all ten.
    // paintEvent gives the focus state back to the current row alone.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    option.features = QStyleOptionViewItem::HasDisplay;
}

void DigitList::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const QRect view = viewportRect();
    QPainter p(this);
    p.setClipRect(view);
    p.fillRect(view, palette().brush(QPalette::Base));

    QStyleOptionViewItem base;
    initItemOption(base);
    const bool enabled = base.state & QStyle::State_Enabled;
    for (int row = m_top; row < kRows; ++row) {
        const QRect rect = rowRect(row);
        // Rows are visited downwards, so the first one outside the view ends the drawing.
        if (rect.isEmpty())
            break;
        QStyleOptionViewItem option = base;
        // The option gets the full row height even when the row is cut off, so the digit keeps its
        // position and the clip trims it.
        option.rect = QRect(rect.topLeft(), QSize(view.width(), kRowHeight));
        option.text = QString(QChar(u'0' + row));
        if (row == m_selected)
            option.state |= QStyle::State_Selected;
        if (enabled)
            option.palette.setCurrentColorGroup(QPalette::Normal);
        if (hasFocus() && row == m_current)
            option.state |= QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_ItemViewItem, &option, &p, this);
    }
}

void DigitList::keyPressEvent(QKeyEvent *event)
{
    const int from = m_current;
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        to = from < 0 ? 0 : from - 1;
        break;
    case Qt::Key_Down:
        to = from < 0 ? 0 : from + 1;
        break;
    case Qt::Key_PageUp:
        to = from < 0 ? 0 : from - visibleRows();
        break;
    case Qt::Key_PageDown:
        to = from < 0 ? 0 : from + visibleRows();
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = kRows - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (m_current >= 0) {
            // The current row may be unselected, after a Ctrl click or on first keyboard focus;
            // this selects it.
            choose(m_current, true);
            return;
        }
        // With no current row, the target is still -1 and is clamped to 0 below, so Space picks
        // the first digit.
        break;
    default:
        // A digit typed on the list picks that digit.
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            && event->text().size() == 1 && event->text().at(0).isDigit() && event->text().at(0).unicode() < 128) {
            choose(event->text().at(0).unicode() - '0', true);
            return;
        }
        QFrame::keyPressEvent(event);
        return;
    }
    // Page steps may overshoot: from row 2 with five rows visible, Page Up gives -3, which becomes
    // 0.
    to = qBound(0, to, kRows - 1);
    if (to == from) {
        // At the end: the key goes on to the frame, as a list box lets it.
        event->ignore();
        return;
    }
    choose(to, true);
}

void DigitList::mousePressEvent(QMouseEvent *event)
{
    // Cleared before choose, which sets it again if this press moves the selection.
    m_movedSincePress = false;
    m_pressedRow = rowAt(event->position().toPoint());
    // A press outside the rows leaves -1 behind, which also turns off dragging and the Click on
    // release.
    if (m_pressedRow < 0)
        return;
    // Ctrl on the selected digit takes the selection away, as in a list box.
    const bool deselect = (event->modifiers() & Qt::ControlModifier) && m_pressedRow == m_selected;
    choose(m_pressedRow, !deselect);
}

void DigitList::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressedRow < 0)
        return;
    const int row = rowAt(event->position().toPoint());
    // Compared with the current row, not the selected one, so a small movement after a Ctrl click
    // does not select the digit again.
    if (row >= 0 && row != m_current)
        choose(row, true);
}

void DigitList::mouseReleaseEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && row >= 0 && row == m_pressedRow;
    m_pressedRow = -1;
    // Pressing 4, dragging to 6 and back to 4 ends on the pressed row, but the moves have already
    // given their signals, so none is added.
    if (click && !m_movedSincePress)
        emit clicked();
}

void DigitList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click chooses as a press does, but a
    // double click is one Click: its release gives none of its own.
    mousePressEvent(event);
    // Must come after mousePressEvent, which clears the flag.
    m_movedSincePress = true;
}

void DigitList::wheelEvent(QWheelEvent *event)
{
    // One digit a notch.
    m_wheel += event->angleDelta().y();
    // The remainder is kept for devices that send small steps: three deltas of 40 make one notch.
    // Division truncates towards zero, so -150 gives one notch down and keeps -30.
    const int notches = m_wheel / 120;
    m_wheel -= notches * 120;
    // A positive delta lowers the top row number; setTopRow stops it at either end.
    setTopRow(m_top - notches);
    event->accept();
}

void DigitList::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // Reached by the keyboard before anything was chosen: the first digit
    // becomes current, unselected, so that the keys start from it.
    if (!m_currentEverSet && event->reason() != Qt::MouseFocusReason) {
        m_current = 0;
        m_currentEverSet = true;
    }
    // The focus mark is drawn only while the list has focus, so gaining and losing it both need a
    // repaint.
    update();
}

void DigitList::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

} // namespace yoruka::widgets
