/*
 * Builds the two route-entry frames at fixed pixel positions and turns clicks on their widgets
 * into signals that carry an index. The base class supplies the black box and the double-click
 * report; each derived frame creates its children in its constructor, keeps pointers to them for
 * the accessors, and leaves their deletion to Qt's parent ownership. The keypad does not gather
 * digits: a key only emits its number, and the entry labels change when other code sets their
 * text.
 */
#include "app/EntryFrames.h"

#include "app/ControlStyle.h"
#include "widgets/DigitList.h"
#include "widgets/FlatButton.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace yoruka::app {

EntryFrame::EntryFrame(int index, QWidget *parent) : QFrame(parent), m_index(index)
{
    setObjectName(QStringLiteral("Frame1_%1").arg(index));
    // Both frames take this same rectangle, so the one in front covers the other. With y at -4 the
    // top border lies above the parent's client area and is clipped.
    setGeometry(2, -4, 133, 175);
    setAutoFillBackground(true);
    setPalette(blackPalette());
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
}

void EntryFrame::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(m_index);
}

namespace {

widgets::DigitList *digitList(QWidget *parent, const QRect &geometry, bool scrollBar)
{
    auto *list = new widgets::DigitList(scrollBar, parent);
    list->setGeometry(geometry);
    list->setFont(smallFont(10));
    QPalette standard = QApplication::palette(list);
    // A full resolve mask marks every role as set explicitly; otherwise the list would inherit the
    // frame's black palette.
    standard.setResolveMask(~QPalette::ResolveMask(0));
    list->setPalette(standard);
    return list;
}

} // namespace

ListEntryFrame::ListEntryFrame(QWidget *parent) : EntryFrame(0, parent)
{
    auto *title = makeLabel(this, QStringLiteral("系統設定"), QRect(6, 10, 121, 18), Qt::white, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("Label5"));
    makeLabel(this, QStringLiteral("系　統"), QRect(6, 40, 70, 16), Qt::white, Qt::AlignCenter)
        ->setObjectName(QStringLiteral("Label6"));
    makeLabel(this, QStringLiteral("区間"), QRect(82, 40, 47, 16), Qt::white, Qt::AlignCenter)
        ->setObjectName(QStringLiteral("Label7"));

    // Route lists overlap: each hides the scroll bar of the one to its left,
    // so only the last one shows its bar.
    constexpr int routeX[5] = {6, 19, 32, 45, 58};
    // Later siblings stack on top: list 0 spans x 6 to 36 but list 1 starts at 19, so 13 pixels of
    // list 0 stay visible.
    for (int i = 0; i < 5; ++i) {
        auto *list = digitList(this, QRect(routeX[i], 61, 31, 21), true);
        connect(list, &widgets::DigitList::clicked, this, [this, i] { emit routeListClicked(i); });
        list->setObjectName(QStringLiteral("List2_%1").arg(i));
        m_routeLists[std::size_t(i)] = list;
    }
    // These lists are 15 wide and 16 apart, which leaves one free pixel between neighbours.
    constexpr int sectionX[3] = {82, 98, 114};
    for (int i = 0; i < 3; ++i) {
        auto *list = digitList(this, QRect(sectionX[i], 61, 15, 21), false);
        connect(list, &widgets::DigitList::clicked, this, [this, i] { emit sectionListClicked(i); });
        list->setObjectName(QStringLiteral("List3_%1").arg(i));
        m_sectionLists[std::size_t(i)] = list;
    }

    m_reset = new QPushButton(QStringLiteral("リセット"), this);
    m_reset->setObjectName(QStringLiteral("Command1_0"));
    m_reset->setGeometry(6, 146, 121, 24);
    connect(m_reset, &QPushButton::clicked, this, &ListEntryFrame::resetClicked);
}

KeypadEntryFrame::KeypadEntryFrame(QWidget *parent) : EntryFrame(1, parent)
{
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("Label9"));
    box->setGeometry(8, 11, 117, 22);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    box->setPalette(blackPalette());
    const QColor orange(255, 160, 64);
    // The left part is right-aligned and the right part left-aligned, so both texts stay against
    // the dash at x 64 to 75 whatever their length.
    m_label2[0] = makeLabel(box, QString(), QRect(2, 2, 62, 18), orange, Qt::AlignRight | Qt::AlignVCenter);
    m_label2[1] = makeLabel(box, QStringLiteral("-"), QRect(64, 2, 12, 18), orange, Qt::AlignCenter);
    m_label2[2] = makeLabel(box, QString(), QRect(76, 2, 38, 18), orange, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i) {
        m_label2[std::size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        // Replaces the 9-point font that makeLabel sets.
        m_label2[std::size_t(i)]->setFont(smallFont(12, true));
    }

    // 7 8 9 / 4 5 6 / 1 2 3 / 0 系統 区間
    constexpr int columns[3] = {22, 54, 86};
    constexpr int rows[4] = {38, 65, 93, 121};
    // The key number picks the caption and font, indexes m_keys and is the signal's argument. Row
    // 3, column 1 gives k = 10: the key 系統 in 8 points at (54, 121), stored in m_keys[10].
    constexpr int layout[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, 10, 11}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int k = layout[r][c];
            const QString caption = k < 10 ? QString::number(k)
                                           : (k == 10 ? QStringLiteral("系統") : QStringLiteral("区間"));
            auto *key = new widgets::FlatButton(
                caption, widgets::keyLook(k < 10 ? QColor(212, 212, 212) : QColor(255, 255, 0)), this);
            key->setObjectName(QStringLiteral("CommandButton1_%1").arg(k));
            key->setGeometry(columns[c], rows[r], 30, 26);
            // Clicking a key leaves the keyboard focus where it was.
            key->setFocusPolicy(Qt::NoFocus);
            key->setFont(smallFont(k < 10 ? 11 : 8, true));
            connect(key, &QPushButton::clicked, this, [this, k] { emit keyClicked(k); });
            m_keys[std::size_t(k)] = key;
        }
    }

    m_reset = new QPushButton(QStringLiteral("リセット"), this);
    m_reset->setObjectName(QStringLiteral("Command1_1"));
    m_reset->setGeometry(6, 150, 121, 21);
    connect(m_reset, &QPushButton::clicked, this, &KeypadEntryFrame::resetClicked);
}

void KeypadEntryFrame::shapeKeys()
{
    // The region of a rounded rectangle from (2,2) to (28,25) with 2 x 2
    // corners: the key keeps x 2..27, y 2..24 and loses its corner pixels.
    QRegion shape(QRect(2, 2, 26, 23));
    for (const QPoint corner : {QPoint(2, 2), QPoint(27, 2), QPoint(2, 24), QPoint(27, 24)})
        shape -= QRegion(QRect(corner, QSize(1, 1)));
    // The mask also limits the mouse: a click on a cut-off corner or rim does not reach the key.
    for (QPushButton *key : m_keys)
        key->setMask(shape);
}

void KeypadEntryFrame::releaseKeyShapes()
{
    for (QPushButton *key : m_keys)
        key->clearMask();
}

} // namespace yoruka::app
