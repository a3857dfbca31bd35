// The sound page with its two sub-pages, and the ticket-preview page.
#include "options/OptionsDialog.h"

#include "options/OptionLists.h"
#include "options/PageParts.h"
#include "options/WrapButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace yoruka::options {

using namespace page_parts;
using O = OptionId;

// Puts two single sounds at the top and below them the two buttons for the sub-pages stacked in
// m_soundPages. Both sub-pages come from the subPage lambda and differ in their option ids, their
// captions and the extra column row.
void OptionsDialog::buildSoundPage(QVBoxLayout *p)
{
    // Each call creates a new text box and picker for the option, so call it once for an option
    // and put the returned row into a layout.
    const auto sound = [this](O id) { return pickedText(id, soundFileFilter(), kSoundPickTitle); };
    auto *top = new QGridLayout;
    top->addWidget(text(settings::caption(O::RouteSettingSound), this), 0, 0);
    top->addLayout(sound(O::RouteSettingSound), 0, 1);
    top->addWidget(text(settings::caption(O::ResetSound), this), 1, 0);
    top->addLayout(sound(O::ResetSound), 1, 1);
    top->setColumnStretch(1, 1);
    p->addLayout(top);

    m_soundPageGroup = new QButtonGroup(this);
    m_soundPageButtons[1] = named(new QPushButton(QStringLiteral("送り・戻し時のサウンド..."), this),
                                  indexed("soundPageButton", 1));
    m_soundPageButtons[0] = named(new QPushButton(QStringLiteral("放送前のサウンド..."), this),
                                  indexed("soundPageButton", 0));
    // The buttons stand in the order 1, 0, but each id stays the sub-page's index in m_soundPages:
    // the left button has id 1 and belongs to the stepping sounds.
    for (int i : {1, 0}) {
        m_soundPageButtons[std::size_t(i)]->setCheckable(true);
        m_soundPageButtons[std::size_t(i)]->setMinimumWidth(180);
        m_soundPageGroup->addButton(m_soundPageButtons[std::size_t(i)], i);
    }
    p->addLayout(row({m_soundPageButtons[1], m_soundPageButtons[0]}));

    // One sub-page: its play-mode pair, the "always" choice with its sound,
    // the "chosen by" choice and the three sounds by value.
    struct SubPage
    {
        const char16_t *caption;
        // These fields share one type and are filled by position, so two swapped ids in a subPage
        // call would still compile and tie a control to the wrong option.
        O synchronous, asynchronous, always, chosenBy, alwaysSound;
        std::array<O, 3> bySound;
    };
    const auto subPage = [&](int index, const SubPage &s, QLayout *byRow) {
        auto *frame = named(new QGroupBox(QString::fromUtf16(s.caption), this), indexed("soundPage", index));
        auto *f = new QVBoxLayout(frame);
        f->setSpacing(4);
        auto *play = new QGroupBox(QStringLiteral("再生方法"), this);
        auto *pl = new QVBoxLayout(play);
        pl->setContentsMargins(8, 4, 8, 4);
        // Play mode and sound choice get separate groups, so picking synchronous play leaves the
        // choice between the fixed sound and the sounds by value alone.
        auto *modeGroup = new QButtonGroup(this);
        for (O id : {s.synchronous, s.asynchronous}) {
            QRadioButton *button = optionButton(id);
            modeGroup->addButton(button);
            pl->addWidget(button);
        }
        f->addWidget(play);

        auto *choice = new QButtonGroup(this);
        QRadioButton *always = optionButton(s.always);
        // optionButton would make a plain QRadioButton. The wrapping kind is made here instead and
        // passed through optionControl directly, so it is handled as an option like the others.
        QRadioButton *chosenBy = optionControl(s.chosenBy, new WrapRadioButton(settings::caption(s.chosenBy), this));
        choice->addButton(always);
        choice->addButton(chosenBy);
        QHBoxLayout *alwaysRow = sound(s.alwaysSound);
        // Position 0 puts the radio button in front of the text box and picker that are already in
        // the row.
        alwaysRow->insertWidget(0, always);
        f->addLayout(alwaysRow);
        f->addWidget(chosenBy);
        // The pre-announcement sub-page passes null. The stepping one passes its column list,
        // which belongs between the "chosen by" button and the three sounds.
        if (byRow)
            f->addLayout(byRow);
        auto *bySounds = new QGridLayout;
        bySounds->setContentsMargins(24, 0, 0, 0);
        for (int k = 0; k < 3; ++k) {
            bySounds->addWidget(text(settings::caption(s.bySound[std::size_t(k)]), this), k, 0);
            bySounds->addLayout(sound(s.bySound[std::size_t(k)]), k, 1);
        }
        bySounds->setColumnStretch(1, 1);
        f->addLayout(bySounds);
        f->addStretch(1);
        return frame;
    };

    m_soundPages = named(new QStackedWidget(this), QStringLiteral("soundPages"));
    QComboBox *column = list(O::StepSoundColumn, 64);
    column->addItems(numberEntries(settings::optionRow(O::StepSoundColumn).choices));
    // Built ahead of the sub-page because it is passed in; adding it there hands it over to that
    // sub-page's layout. Its left margin of 24 equals that of the sound grid, so both stand
    // indented under the "chosen by" button.
    auto *columnRow = row({text(settings::caption(O::StepSoundColumn), this), column,
                           text(QStringLiteral("列目"), this), text(QStringLiteral("のデータが、"), this)});
    columnRow->setContentsMargins(24, 0, 0, 0);
    QGroupBox *stepping = subPage(1,
                                  {u"送り・戻し時のサウンド",
                                   O::StepSoundSynchronous,
                                   O::StepSoundAsynchronous,
                                   O::StepSoundAlwaysTheSame,
                                   O::StepSoundByColumn,
                                   O::StepSound,
                                   {O::StepSoundFor1, O::StepSoundFor2, O::StepSoundFor3}},
                                  columnRow);
    QGroupBox *announcing = subPage(
        0,
        {u"放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。",
         O::PreAnnouncementSynchronous,
         O::PreAnnouncementAsynchronous,
         O::PreAnnouncementSoundAlwaysTheSame,
         O::PreAnnouncementSoundByFlag,
         O::PreAnnouncementSound,
         {O::PreAnnouncementSoundFor1, O::PreAnnouncementSoundFor2, O::PreAnnouncementSoundFor3}},
        nullptr);
    // The order of these two calls sets the indexes that the button ids rely on, not the order of
    // building: the stepping page was built first and must still be index 1.
    m_soundPages->addWidget(announcing); // index 0
    m_soundPages->addWidget(stepping);   // index 1
    p->addWidget(m_soundPages, 1);
    p->addWidget(note(QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
                                     "あらかじめご了承ください。"),
                      this));
}

// The ticket-preview page; its behaviour is in TicketPage.
void OptionsDialog::buildTicketPage(QVBoxLayout *p)
{
    // A reference to the member, so the widgets assigned through it stay reachable in m_ticket
    // after this method ends.
    TicketPageControls &t = m_ticket;
    p->addWidget(checkBox(O::TicketPreviewUsed));

    t.pluginGroup = named(new QGroupBox(QStringLiteral("整理券プラグイン設定"), this), QStringLiteral("pluginGroup"));
    keepRoomWhenHidden(t.pluginGroup);
    auto *plugin = new QGridLayout(t.pluginGroup);
    QLineEdit *path = textBox(O::TicketPlugin);
    t.pickPlugin = dots(QStringLiteral("pickPlugin"), this);
    // A cross, as the symbol font draws the original's "r".
    t.clearPlugin = named(new QPushButton(QStringLiteral("×"), this), QStringLiteral("clearPlugin"));
    t.clearPlugin->setFixedWidth(30);
    t.pluginProperties = named(new QListWidget(this), QStringLiteral("pluginProperties"));
    t.pluginComment = named(new QPlainTextEdit(this), QStringLiteral("pluginComment"));
    t.pluginComment->setReadOnly(true);
    t.pluginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette greyText = t.pluginComment->palette();
    greyText.setColor(QPalette::Base, QColor(224, 224, 224));
    t.pluginComment->setPalette(greyText);
    plugin->addWidget(text(settings::caption(O::TicketPlugin), this), 0, 0, 1, 2);
    plugin->addLayout(row({path, t.pickPlugin, t.clearPlugin}, false), 1, 0, 1, 2);
    plugin->addWidget(text(QStringLiteral("上記プラグインのプロパティ："), this), 2, 0);
    plugin->addWidget(text(QStringLiteral("上記プラグインの特記事項："), this), 2, 1);
    plugin->addWidget(t.pluginProperties, 3, 0);
    plugin->addWidget(t.pluginComment, 3, 1);
    // Row 3 holds the property list and the comment. It keeps at least 120 pixels, and the stretch
    // of 1 on the group gives this box the page's spare height, as the date box has no stretch.
    plugin->setRowMinimumHeight(3, 120);
    p->addWidget(t.pluginGroup, 1);

    t.dateGroup = named(
        new QGroupBox(QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"), this),
        QStringLiteral("dateGroup"));
    keepRoomWhenHidden(t.dateGroup);
    auto *date = new QVBoxLayout(t.dateGroup);
    date->setSpacing(4);
    auto *dateGroup = new QButtonGroup(this);
    // Creates the three date buttons and makes them exclusive without placing them; they are laid
    // out further down, with the note and the date in between.
    for (O id : {O::TicketDateAtPrint, O::TicketDateAtRouteSetting, O::TicketDateFixed})
        dateGroup->addButton(optionButton(id));
    QLabel *kept = note(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                                       "整理券の日付変更を行いません。"),
                        this);
    kept->setContentsMargins(24, 0, 0, 0);
    // A label and not a text box, so the date is shown but cannot be typed. The OptionsModel
    // constructor gives this option the current date as its first text.
    QLabel *fixed = optionControl(O::FixedTicketDate, new QLabel(this));
    fixed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fixed->setFrameStyle(QFrame::Box | QFrame::Plain);
    fixed->setFixedWidth(100);
    fixed->setMargin(2);
    t.pickDate = named(new QPushButton(QStringLiteral("日付選択..."), this), QStringLiteral("pickDate"));
    // The buttons are fetched back by option id, so the loop that created them has to run before
    // these lines.
    date->addWidget(m_controls[std::size_t(O::TicketDateAtPrint)]);
    date->addWidget(m_controls[std::size_t(O::TicketDateAtRouteSetting)]);
    date->addWidget(kept);
    date->addLayout(row({m_controls[std::size_t(O::TicketDateFixed)], fixed, t.pickDate}));
    p->addWidget(t.dateGroup);
}

} // namespace yoruka::options
