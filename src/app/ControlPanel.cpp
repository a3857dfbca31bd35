/*
 * Builds a fixed-size tool window of controls and keeps three states of it: which entry frame is
 * in front, how far the open preview has moved the window, and whether a close may go through. The
 * constructor makes the entry frames first, then each group in its own build method, at fixed
 * pixel positions. The one connection made here runs from the preview toggle to setPreviewOpen;
 * the other controls are reached through the accessors of the class. A close turns into the signal
 * closeRequested until allowClose has been called.
 */
#include "app/ControlPanel.h"

#include "app/ControlObjectNames.h"
#include "app/ControlStyle.h"
#include "app/EntryFrames.h"
#include "app/PreviewWidening.h"
#include "app/TicketPicture.h"
#include "widgets/FlatButton.h"
#include "widgets/FlatGroup.h"
#include "widgets/ReversedScrollBar.h"
#include "widgets/SliderBarStyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace yoruka::app {

namespace {
constexpr int kNarrowWidth = kNarrowPanelWidth; // preview hidden
constexpr int kWideWidth = kWidePanelWidth;     // preview shown
constexpr int kHeight = 173;
} // namespace

ControlPanel::ControlPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(kNarrowWidth, kHeight);
    setAutoFillBackground(true);
    // Palette and font are set before the controls are built: children inherit both, and
    // setTextColour starts from the palette a widget already has.
    setPalette(blackPalette());
    setFont(smallFont(9));

    // Both frames must exist before sendEntryFrameBack runs, as it lowers and hides one and shows
    // the other.
    m_listFrame = new ListEntryFrame(this);
    m_keypadFrame = new KeypadEntryFrame(this);
    // No settings yet: the keypad stands in front, the lists behind it.
    sendEntryFrameBack(0);

    buildStepping();
    buildTape();
    buildBacklight();
    buildSliders();
    buildButtons();
    buildPreview();
}

QWidget *ControlPanel::entryFrame(int i) const
{
    // Any index but 0 gives the keypad. The casts are needed because the two frame classes are
    // different types and the conditional needs a common one.
    return i == 0 ? static_cast<QWidget *>(m_listFrame) : static_cast<QWidget *>(m_keypadFrame);
}

void ControlPanel::buildStepping()
{
    // A toggle: it stays pressed in while the display is cleared.
    const widgets::FlatLook toggle{{{widgets::FlatLayer::Normal, QColor(0xd4, 0xd4, 0xd4), QColor(Qt::black),
                                     widgets::FlatEdge{2, QColor(0xf0, 0xf0, 0xf0), widgets::FlatEdge::Outset}},
                                    {widgets::FlatLayer::Checked,
                                     QColor(0x90, 0x90, 0x90),
                                     {},
                                     widgets::FlatEdge{2, QColor(0x40, 0x40, 0x40), widgets::FlatEdge::Inset}},
                                    {widgets::FlatLayer::Disabled, {}, QColor(0x80, 0x80, 0x80), {}}}};
    m_displayClear = new widgets::FlatButton(QStringLiteral("表示消去"), toggle, this);
    m_displayClear->setObjectName(controlObjectName::displayClear);
    m_displayClear->setCheckable(true);
    m_displayClear->setGeometry(142, 5, 85, 25);
    m_displayClear->setEnabled(false);

    const QString captions[2] = {QStringLiteral("データ\n戻し"), QStringLiteral("データ\n送り")};
    const QRect geometry[2] = {QRect(138, 33, 43, 50), QRect(182, 33, 46, 50)};
    for (int i = 0; i < 2; ++i) {
        auto *b = new widgets::FlatButton(captions[i], widgets::keyLook(QColor(255, 255, 0)), this);
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        b->setGeometry(geometry[i]);
        b->setFont(smallFont(9, true));
        b->setEnabled(false);
        m_stepButtons[std::size_t(i)] = b;
    }
}

void ControlPanel::buildTape()
{
    m_tapeGroup = new widgets::FlatGroup(QStringLiteral("音合使用不可"), QColor(150, 150, 150), QColor(255, 255, 0),
                                         this);
    m_tapeGroup->setObjectName(QStringLiteral("grpTape"));
    m_tapeGroup->setGeometry(139, 84, 86, 85);
    m_tapeGroup->setEnabled(false);
    const QString captions[4] = {QStringLiteral("戻し"), QStringLiteral("送り"), QStringLiteral("■"),
                                 QStringLiteral("調整")};
    const QRect geometry[4] = {QRect(4, 16, 38, 32), QRect(44, 16, 38, 32), QRect(4, 52, 38, 28),
                               QRect(44, 52, 38, 28)};
    const char *names[4] = {"cmdTapeBack", "cmdTapeNext", "cmdTapeStop", "cmdTapeSet"};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = i < 2 ? new widgets::FlatButton(captions[i], widgets::keyLook(QColor(0, 192, 0)), m_tapeGroup)
                               : new QPushButton(captions[i], m_tapeGroup);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setGeometry(geometry[i]);
        // Disabled in its own right, besides the disabled group: Qt keeps such a child disabled
        // when its parent is enabled, so enabling the group alone does not free these keys.
        b->setEnabled(false);
        m_tapeButtons[std::size_t(i)] = b;
    }
}

void ControlPanel::buildBacklight()
{
    m_backlightGroup = new widgets::FlatGroup(QStringLiteral("バックライト"), Qt::black, Qt::white, this);
    m_backlightGroup->setObjectName(QStringLiteral("Frame2"));
    m_backlightGroup->setGeometry(231, 4, 113, 48);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const QString captions[3] = {QStringLiteral("OFF"), QStringLiteral("ON1"), QStringLiteral("ON2")};
    const QColor text[3] = {Qt::black, Qt::red, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        const widgets::FlatLook look{{{widgets::FlatLayer::Normal, QColor(0xd4, 0xd4, 0xd4), text[i],
                                       widgets::FlatEdge{1, QColor(0x20, 0x20, 0x20)}},
                                      {widgets::FlatLayer::Checked,
                                       QColor(0xa0, 0xa0, 0xa0),
                                       {},
                                       widgets::FlatEdge{2, QColor(0x40, 0x40, 0x40), widgets::FlatEdge::Inset}}}};
        auto *b = new widgets::FlatButton(captions[i], look, m_backlightGroup);
        b->setObjectName(QStringLiteral("Option4_%1").arg(i));
        b->setCheckable(true);
        b->setGeometry(4 + i * 36, 16, 34, 27);
        b->setFont(smallFont(9, true));
        group->addButton(b, i);
        m_backlightButtons[std::size_t(i)] = b;
    }
    // With one button checked from the start, the exclusive group keeps exactly one checked under
    // the user's clicks; selectedBacklight relies on that.
    m_backlightButtons[0]->setChecked(true);
}

void ControlPanel::buildSliders()
{
    m_sliderGroup = new widgets::FlatGroup(QString(), Qt::black, Qt::white, this);
    m_sliderGroup->setObjectName(QStringLiteral("Frame6"));
    m_sliderGroup->setGeometry(230, 52, 115, 94);
    const QString captions[2] = {QStringLiteral("ｽｸﾛｰﾙ速度"), QStringLiteral("ｽｸﾛｰﾙ間隔")};
    // Both sliders run from the high value at the left to the low one at the right.
    const int highs[2] = {2000, 3000};
    const int lows[2] = {1, 0};
    const int initial[2] = {1, 0};
    // One style serves both bars. QWidget::setStyle does not take ownership, so the style gets a
    // parent of its own after the loop.
    auto *sliderStyle = new widgets::SliderBarStyle;
    for (int i = 0; i < 2; ++i) {
        // Caption and readout stand at y, the bar 15 below. The rows start at 6 and 40, so the
        // second bar ends at 40 + 15 + 15 = 70, just above the late-night box at 72.
        const int y = 6 + i * 34;
        auto *caption = makeLabel(m_sliderGroup, captions[i], QRect(4, y, 62, 14), Qt::white,
                                  Qt::AlignLeft | Qt::AlignVCenter);
        caption->setObjectName(QStringLiteral("Label3_%1").arg(i));
        // The readout gets the same number as the bar below: 1 in the first row and 0 in the
        // second, the low end of each range.
        auto *readout = makeLabel(m_sliderGroup, QString::number(initial[i]), QRect(66, y, 44, 14),
                                  QColor(255, 192, 128), Qt::AlignRight | Qt::AlignVCenter);
        readout->setObjectName(QStringLiteral("Label1_%1").arg(i));
        readout->setFrameShape(QFrame::Box);
        readout->setAutoFillBackground(true);
        // Taken from the label, not made afresh, so that the text colours makeLabel has just set
        // are kept.
        QPalette pal = readout->palette();
        pal.setColor(QPalette::Window, Qt::black);
        readout->setPalette(pal);
        m_sliderReadouts[std::size_t(i)] = readout;
        auto *bar = new widgets::ReversedScrollBar(highs[i], lows[i], m_sliderGroup);
        bar->setObjectName(QStringLiteral("HScroll1_%1").arg(i));
        bar->setValue(initial[i]);
        bar->setGeometry(4, y + 15, 106, 15);
        bar->bar()->setStyle(sliderStyle);
        m_scrollSliders[std::size_t(i)] = bar;
    }
    // Owned by the panel and parented after the bars, so that it outlives them.
    sliderStyle->setParent(this);
    m_lateNight = new QCheckBox(QStringLiteral("深夜料金"), m_sliderGroup);
    m_lateNight->setObjectName(controlObjectName::lateNight);
    m_lateNight->setGeometry(6, 72, 104, 18);
    setTextColour(m_lateNight, Qt::white);
    // Its box greys like the faces of the locked keys.
    QPalette pal = m_lateNight->palette();
    // Added to the palette setTextColour left behind, and for the disabled state only: the enabled
    // box and the caption's colours stay as they are.
    pal.setColor(QPalette::Disabled, QPalette::Window, QColor(0x6a, 0x6a, 0x6a));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0x6a, 0x6a, 0x6a));
    m_lateNight->setPalette(pal);
}

void ControlPanel::buildButtons()
{
    m_settingsButton = new QPushButton(QStringLiteral("設定..."), this);
    m_settingsButton->setObjectName(controlObjectName::settingsButton);
    m_settingsButton->setGeometry(230, 150, 56, 20);
    m_versionButton = new QPushButton(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), this);
    m_versionButton->setObjectName(controlObjectName::versionButton);
    m_versionButton->setGeometry(286, 150, 58, 20);
    m_previewToggle = new QPushButton(QStringLiteral(">>"), this);
    m_previewToggle->setObjectName(controlObjectName::previewToggle);
    m_previewToggle->setCheckable(true);
    // Starts at x 329, while the backlight group reaches to 231 + 113 = 344: the two overlap. Made
    // later, the toggle is stacked above the group and takes the clicks there, so buildButtons
    // must stay after buildBacklight.
    m_previewToggle->setGeometry(329, 3, 22, 20);
    m_previewToggle->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    // The signal toggled also comes from setChecked, so code can open the preview by checking the
    // button. It must not be checked before buildPreview has run, because setPreviewOpen uses the
    // widgets made there.
    connect(m_previewToggle, &QPushButton::toggled, this, &ControlPanel::setPreviewOpen);
}

void ControlPanel::buildPreview()
{
    m_previewCaption = makeLabel(this, QStringLiteral("整理券プレビュー"), QRect(358, 9, 90, 15), Qt::white,
                                 Qt::AlignLeft | Qt::AlignVCenter);
    m_previewCaption->setObjectName(QStringLiteral("Label4"));
    m_ticketPicture = new TicketPicture(this);
    m_ticketPicture->move(361, 26);
    m_ticketPicture->resizePicture(220, 93);
    m_companyList = new QComboBox(this);
    m_companyList->setObjectName(controlObjectName::companyList);
    m_companyList->setGeometry(362, 144, 200, 20);
    // Beyond the narrow width: shown with the preview only.
    for (QWidget *w : previewWidgets())
        w->hide();
}

std::array<QWidget *, 3> ControlPanel::previewWidgets() const
{
    return {m_previewCaption, m_ticketPicture, m_companyList};
}

// The last return needs no test of its own: when neither of the first two buttons is checked, the
// exclusive group leaves only the third.
int ControlPanel::selectedBacklight() const
{
    if (m_backlightButtons[0]->isChecked())
        return 0;
    if (m_backlightButtons[1]->isChecked())
        return 1;
    return 2;
}

void ControlPanel::sendEntryFrameBack(int index)
{
    entryFrame(index)->lower();
    // Kept to 0 or 1, by the same rule as in entryFrame, so that 1 - m_frameBehind is the other
    // frame. Index 0 hides the lists and shows the keypad; index 1 does the reverse.
    m_frameBehind = index == 0 ? 0 : 1;
    // Both frames have the same place and the front one paints all of it:
    // the one behind is hidden, so that it is neither shown nor painted.
    entryFrame(1 - m_frameBehind)->show();
    entryFrame(m_frameBehind)->hide();
}

void ControlPanel::setPreviewOpen(bool open)
{
    // The window manager's left and right borders together. The fixed size leaves them out, but
    // the outer frame is what has to fit on the screen, so they are added to the wide width below.
    const int frameExtra = frameGeometry().width() - width();
    setFixedSize(open ? kWideWidth : kNarrowWidth, kHeight);
    for (QWidget *w : previewWidgets())
        w->setVisible(open);
    // The panel stands in the screen's corner: widened in place, the preview
    // would lie off the screen.
    if (open) {
        const int shift = leftShiftToFit(screen()->geometry(), frameGeometry().x(), kWideWidth + frameExtra);
        // Summed, not replaced: opening an already open preview adds only the further shift. After
        // shifts of 200 and 0 the sum is still 200, and one narrowing takes it all back.
        m_previewShift += shift;
        move(pos() - QPoint(shift, 0));
    } else if (m_previewShift != 0) {
        // Relative to where the panel stands now, so a panel dragged while it was wide keeps the
        // drag and only loses the shift. The sum is then cleared, or the next narrowing would move
        // it again.
        move(pos() + QPoint(m_previewShift, 0));
        m_previewShift = 0;
    }
    m_previewToggle->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_previewToggle->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                                     : QStringLiteral("整理券プレビューを開きます"));
}

void ControlPanel::closeEvent(QCloseEvent *event)
{
    // Nothing in the class resets this flag: after allowClose every later close is accepted as
    // well.
    if (m_closeConfirmed) {
        event->accept();
        return;
    }
    // Refused before the signal goes out: a directly connected receiver runs inside the emit, and
    // the window stays open whatever it decides about this event.
    event->ignore();
    emit closeRequested();
}

} // namespace yoruka::app
