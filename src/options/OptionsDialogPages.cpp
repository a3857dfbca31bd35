// The dialog's frame: page buttons on the left, the pages stacked on the
// right, "OK" at the bottom right.
#include "options/OptionsDialog.h"
#include "options/TabOrder.h"

#include "options/ColorButton.h"
#include "options/LanguagesPage.h"
#include "options/OptionLists.h"
#include "options/PageParts.h"
#include "options/SignsPage.h"
#include "options/WrapButtons.h"
#include "settings/ExtraSettings.h"
#include "widgets/SegmentDisplay.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace yoruka::options {

namespace {

// The dialog cannot be resized, so pages must fit what these sizes leave: 760 less two margins of
// 8, the 112 of the button column and a gap of 8 gives a page 624 pixels of width.
constexpr int kDialogWidth = 760;
constexpr int kDialogHeight = 520;
constexpr int kPageButtonWidth = 112;
// The button column has to fit in the height as well. Six buttons of 64, two of 44 and seven gaps
// of 4 come to 500, and the margins leave 504, so one more button would not fit.
constexpr int kPageButtonHeight = 64;
constexpr int kOwnPageButtonHeight = 44; // the pages of this system's own, below the unit's

} // namespace

using namespace page_parts;
using O = OptionId;

// The control helpers share one pattern: a new widget goes through optionControl under its
// option's id and comes back with its own type, ready for a layout. The dialog is only the first
// parent; adding the widget to a page's layout moves it into that page's box.
QCheckBox *OptionsDialog::checkBox(OptionId id)
{
    return optionControl(id, new QCheckBox(settings::caption(id), this));
}

// The caller has to put the button into a QButtonGroup. Radio buttons without one exclude all
// their siblings under the same parent, which would merge choices meant to be independent.
QRadioButton *OptionsDialog::optionButton(OptionId id)
{
    return optionControl(id, new QRadioButton(settings::caption(id), this));
}

QComboBox *OptionsDialog::list(OptionId id, int width)
{
    return optionControl(id, dropDown(width, this));
}

ColorButton *OptionsDialog::colourButton(OptionId id)
{
    auto *button = optionControl(id, new ColorButton(this));
    button->setFixedSize(48, 24);
    return button;
}

QLineEdit *OptionsDialog::textBox(OptionId id)
{
    return optionControl(id, new QLineEdit(this));
}

// A text box with its "..." file picker beside it.
QHBoxLayout *OptionsDialog::pickedText(OptionId id, const QString &filter, const QString &title)
{
    QLineEdit *box = textBox(id);
    QPushButton *pick = dots(box->objectName() + QStringLiteral("_pick"), this);
    // The lambda copies id, filter and title, since the references end with this call while the
    // button lives on. With the dialog as context, the connection goes when the dialog is
    // destroyed.
    connect(pick, &QPushButton::clicked, this, [this, id, filter, title] { pickFile(id, filter, title); });
    // The row has no parent yet: the caller must add it to a layout, which then owns it. The sound
    // sub-pages first insert a radio button at its front.
    return row({box, pick}, false);
}

// Builds the whole frame: colours and font, the button column, the page stack with OK below it,
// the contents of the pages, and last the tab order. A button and its page are tied by number
// alone: the button's id in m_pageGroup equals the page's index in m_pages, so both have to be
// added in the same order.
void OptionsDialog::buildPages()
{
    QFont face(QStringLiteral("IPAGothic"));
    face.setPixelSize(12);
    setFont(face);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    // Disabled captions must stay readable on the grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    setPalette(grey);
    setAutoFillBackground(true);
    setFixedSize(kDialogWidth, kDialogHeight);

    // Entry i of this array and of pageCaptions belong to page i, and the build calls further down
    // rely on the same order.
    static const char16_t *const buttonCaptions[kPageCount] = {u"運賃データと　放送用データ",
                                                               u"パネルと整理券番号表示",
                                                               u"デジタル部品と情報用数字",
                                                               u"停名の設定",
                                                               u"サウンド",
                                                               u"　　整理券　　　プレビュー"};
    static const char16_t *const pageCaptions[kPageCount] = {
        u"運賃データと放送用データ",
        u"パネルと整理券番号表示",
        u"デジタル部品と情報用数字",
        u"停名の設定",
        u"サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）",
        u"整理券プレビュー"};

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(8);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    // A button group is exclusive by default, so checking one page button releases the one before,
    // also across the unit's pages and this system's own.
    m_pageGroup = new QButtonGroup(this);
    for (int i = 0; i < kPageCount; ++i) {
        auto *button = named(new WrapPushButton(QString::fromUtf16(buttonCaptions[i]), this), indexed("pageButton", i));
        button->setCheckable(true);
        button->setFixedSize(kPageButtonWidth, kPageButtonHeight);
        m_pageGroup->addButton(button, i);
        buttons->addWidget(button);
        m_pageButtons[std::size_t(i)] = button;
    }
    // The pages of this system's own, after the unit's pages; their numbers
    // are no page the unit's settings file stores.
    const auto ownPageButton = [&](const QString &caption, const QString &name, int id) {
        auto *button = named(new WrapPushButton(caption, this), name);
        button->setCheckable(true);
        button->setFixedSize(kPageButtonWidth, kOwnPageButtonHeight);
        m_pageGroup->addButton(button, id);
        buttons->addWidget(button);
        return button;
    };
    // These ids continue the count: after six unit pages they are 6 and 7, the indexes their boxes
    // get in m_pages below. OptionsModel::setCurrentPage ignores numbers from kPageCount up, so
    // neither can become the model's current page.
    m_languagesButton = ownPageButton(QStringLiteral("多言語表示"), QStringLiteral("languagesPageButton"), kPageCount);
    m_signsButton = ownPageButton(QStringLiteral("行先表示器"), QStringLiteral("signsPageButton"), kPageCount + 1);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    auto *right = new QVBoxLayout;
    m_pages = named(new QStackedWidget(this), QStringLiteral("pages"));
    right->addWidget(m_pages, 1);
    m_ok = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("ok"));
    m_ok->setFixedSize(96, 28);
    m_ok->setDefault(true);
    auto *okRow = row({m_ok}, false);
    okRow->insertStretch(0, 1);
    right->addLayout(okRow);
    outer->addLayout(right, 1);

    // The layouts are kept so that each builder below gets the empty column of its own page.
    // Adding the frames in this loop gives page i the stack index i.
    std::array<QVBoxLayout *, kPageCount> page{};
    for (int i = 0; i < kPageCount; ++i) {
        auto *frame = named(new QGroupBox(QString::fromUtf16(pageCaptions[i]), this), indexed("page", i));
        page[std::size_t(i)] = new QVBoxLayout(frame);
        page[std::size_t(i)]->setSpacing(6);
        m_pages->addWidget(frame);
    }
    buildFolderPage(page[0]);
    buildPanelPage(page[1]);
    buildDigitPage(page[2]);
    buildStopNamePage(page[3]);
    buildSoundPage(page[4]);
    buildTicketPage(page[5]);

    auto *languages = named(new QGroupBox(QStringLiteral("多言語表示と英語の放送"), this),
                            QStringLiteral("languagesPage"));
    auto *languagesLayout = new QVBoxLayout(languages);
    languagesLayout->setSpacing(6);
    m_pages->addWidget(languages);
    // An ExtraSettings object that is already there is kept; otherwise one is made as the dialog's
    // child and is deleted with it. Both pages below are handed this same object, so it must exist
    // before either is constructed.
    if (!m_extra)
        m_extra = new settings::ExtraSettings(this);
    m_languagesPage = new LanguagesPage(this, languagesLayout, *m_extra);

    auto *signs = named(new QGroupBox(QStringLiteral("行先表示器"), this), QStringLiteral("signsPage"));
    auto *signsLayout = new QVBoxLayout(signs);
    signsLayout->setSpacing(6);
    m_pages->addWidget(signs);
    m_signsPage = new SignsPage(this, signsLayout, *m_extra);

    // OK comes right after the page buttons, before the pages' controls.
    tabInLayoutOrder(this);
    // These calls correct the result of tabInLayoutOrder and so must follow it. Each moves its
    // second widget directly behind its first, which gives last unit button, languages, signs, OK.
    // They form a chain, so their own order matters too.
    QWidget::setTabOrder(m_pageButtons.back(), m_languagesButton);
    QWidget::setTabOrder(m_languagesButton, m_signsButton);
    QWidget::setTabOrder(m_signsButton, m_ok);
}

void OptionsDialog::buildFolderPage(QVBoxLayout *p)
{
    const O folders[2] = {O::FareDataFolder, O::AnnouncementFolder};
    const char16_t *const openCaptions[2] = {u"上記運賃データの場所をエクスプローラで開く",
                                             u"上記放送用データの場所をエクスプローラで開く"};
    // The index ties the parts together: 0 is the fare data and 1 the announcements, in both
    // member arrays and in the widget names.
    for (int i = 0; i < 2; ++i) {
        p->addWidget(text(settings::caption(folders[i]), this));
        QLineEdit *box = textBox(folders[i]);
        m_pickFolder[std::size_t(i)] = dots(indexed("pickFolder", i), this);
        p->addLayout(row({box, m_pickFolder[std::size_t(i)]}, false));
        m_openFolder[std::size_t(i)] = named(new QPushButton(QString::fromUtf16(openCaptions[i]), this),
                                             indexed("openFolder", i));
        p->addLayout(row({m_openFolder[std::size_t(i)]}));
        p->addSpacing(16);
    }
    p->addStretch(1);
}

void OptionsDialog::buildPanelPage(QVBoxLayout *p)
{
    p->addWidget(checkBox(O::TicketLabelsShown));

    m_labelColours = named(new QGroupBox(this), QStringLiteral("labelColours"));
    auto *f3 = new QVBoxLayout(m_labelColours);
    f3->addWidget(text(QStringLiteral("整理券番号のバックライトカラー(文字色)"), this));
    auto *colours = new QHBoxLayout;
    for (O id : {O::TicketLabelColourOff, O::TicketLabelColourOn1, O::TicketLabelColourOn2}) {
        colours->addWidget(text(settings::caption(id), this));
        colours->addWidget(colourButton(id));
        colours->addSpacing(12);
    }
    colours->addStretch(1);
    f3->addLayout(colours);
    f3->addLayout(row({text(settings::caption(O::TicketLabelStyle), this), list(O::TicketLabelStyle, 240)}));
    f3->addWidget(checkBox(O::LeadingZero));
    f3->addWidget(note(
        QStringLiteral("※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"), this));
    p->addWidget(m_labelColours);

    auto *body = named(new QGroupBox(QStringLiteral("本体パネル"), this), QStringLiteral("panelPictures"));
    auto *b = new QVBoxLayout(body);
    auto *modeGroup = new QButtonGroup(this);
    QRadioButton *forAll = optionButton(O::BuiltInPicturesForAll), *perState = optionButton(O::PicturesPerState);
    modeGroup->addButton(forAll);
    modeGroup->addButton(perState);
    b->addLayout(row({forAll, perState}));

    struct StatePicture
    {
        // builtIn and user are the two alternatives for one state, path is the option with the
        // picture's path, whose caption also titles the frame. The rows below fill the fields by
        // position, so keep this order.
        O builtIn, user, path;
    };
    const StatePicture states[3] = {{O::OffPictureBuiltIn, O::OffPictureUser, O::OffPicturePath},
                                    {O::On1PictureBuiltIn, O::On1PictureUser, O::On1PicturePath},
                                    {O::On2PictureBuiltIn, O::On2PictureUser, O::On2PicturePath}};
    auto *pictures = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const StatePicture &s = states[i];
        auto *frame = named(new QGroupBox(settings::caption(s.path), this), indexed("pictureGroup", i));
        keepRoomWhenHidden(frame);
        auto *f = new QVBoxLayout(frame);
        // Each state has a group of its own, so the three choose independently: the off state can
        // use the built-in picture while on 1 uses the user's.
        auto *pair = new QButtonGroup(this);
        QRadioButton *builtIn = optionButton(s.builtIn), *user = optionButton(s.user);
        pair->addButton(builtIn);
        pair->addButton(user);
        f->addLayout(row({builtIn, user}));
        f->addLayout(pickedText(s.path, panelPictureFilter(), kPanelPickTitle));
        m_pictureGroups[std::size_t(i)] = frame;
        pictures->addWidget(frame);
    }
    b->addLayout(pictures);
    p->addWidget(body);

    auto *warning = note(
        QStringLiteral("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。"
                       "大きいパネルの場合、はみ出た部分（右・下）が切り取られます。"
                       "逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。"),
        this);
    // A label does not paint its background unless told to; without this the yellow set below
    // would not show.
    warning->setAutoFillBackground(true);
    QPalette yellow = warning->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 128));
    warning->setPalette(yellow);
    warning->setMargin(4);
    p->addWidget(warning);
    p->addStretch(1);
}

void OptionsDialog::buildDigitPage(QVBoxLayout *p)
{
    auto *colours = new QGroupBox(
        QStringLiteral("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"), this);
    auto *c = new QHBoxLayout(colours);
    auto *grid = new QGridLayout;
    int line = 0;
    for (O id : {O::DigitBackColour, O::DigitUnlitColour, O::DigitLitColour}) {
        grid->addWidget(text(settings::caption(id), this), line, 0, Qt::AlignRight);
        // The row number goes up only here, after the caption has used it, so the three colours
        // land in rows 0, 1 and 2.
        grid->addWidget(colourButton(id), line++, 1);
    }
    c->addLayout(grid);
    c->addSpacing(40);
    auto *preview = new QVBoxLayout;
    preview->addWidget(text(QStringLiteral("プレビュー"), this));
    m_digitSample = named(new widgets::SegmentDisplay(this), QStringLiteral("digitSample"));
    m_digitSample->setKeta(3);
    m_digitSample->setValue(widgets::SegmentValue(QStringLiteral("123")));
    preview->addWidget(m_digitSample);
    preview->addStretch(1);
    c->addLayout(preview);
    c->addStretch(1);
    p->addWidget(colours);

    auto *info = new QGroupBox(QStringLiteral("情報用数字の設定"), this);
    auto *f = new QVBoxLayout(info);
    // A check box with the list of its cell in its text: "…を、[cell]コマ目に表示する。"
    const auto cellRow = [this](O shown, O cell) {
        QComboBox *cells = list(cell, 64);
        // The number of entries comes from the same table field that OptionsModel::setChoice takes
        // as its upper limit, so list and model stay in step when the table changes.
        cells->addItems(numberEntries(settings::optionRow(cell).choices));
        return row({checkBox(shown), cells, text(settings::caption(cell), this)}, false);
    };
    QHBoxLayout *position = cellRow(O::PositionShown, O::PositionCell);
    position->addSpacing(24);
    position->addWidget(checkBox(O::PositionFromZero));
    position->addStretch(1);
    f->addLayout(position);
    for (auto [shown, cell] :
         {std::pair{O::TicketNumberShown, O::TicketNumberCell}, std::pair{O::RouteNumberShown, O::RouteNumberCell}}) {
        QHBoxLayout *r = cellRow(shown, cell);
        r->addStretch(1);
        f->addLayout(r);
    }
    QHBoxLayout *value = cellRow(O::DataValueShown, O::DataValueCell);
    QComboBox *column = list(O::DataValueColumn, 64);
    column->addItems(numberEntries(settings::optionRow(O::DataValueColumn).choices));
    // The row now holds check box, cell list and cell caption. Inserting at 1 and then at 2 gives
    // check box, column list, column caption, cell list, cell caption, so the controls read as one
    // sentence.
    value->insertWidget(1, column);
    value->insertWidget(2, text(settings::caption(O::DataValueColumn), this));
    value->addStretch(1);
    f->addLayout(value);
    f->addSpacing(6);
    f->addWidget(
        note(QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                            "また、これら情報用数字は運賃の表示よりも優先されます。"),
             this));
    p->addWidget(info);
    p->addStretch(1);
}

void OptionsDialog::buildStopNamePage(QVBoxLayout *p)
{
    // A group of captioned rows: the caption on the right of its column, the control after it.
    const auto rows = [this](QGroupBox *group, std::initializer_list<std::pair<O, QWidget *>> lines) {
        auto *grid = new QGridLayout(group);
        int line = 0;
        for (const auto &[id, control] : lines) {
            // A check box carries its caption itself, so column 0 stays empty; a label there would
            // show the text twice. In the first group below, the bold check box takes row 3,
            // column 1 this way.
            if (settings::optionRow(id).kind == settings::FieldKind::Check) {
                grid->addWidget(control, line++, 1);
                continue;
            }
            grid->addWidget(text(settings::caption(id), this), line, 0, Qt::AlignRight);
            grid->addLayout(row({control}), line++, 1);
        }
        grid->setColumnStretch(1, 1);
    };
    auto *name = new QGroupBox(QStringLiteral("停名部分の設定"), this);
    QComboBox *font = list(O::StopNameFont, 280);
    font->addItems(stopNameFontEntries());
    // Each id is given twice, once for the caption and kind and once for the control. The compiler
    // cannot see whether the two agree, and a mismatch would put the wrong caption beside a
    // control.
    rows(name, {{O::StopNameBackColour, colourButton(O::StopNameBackColour)},
                {O::StopNameTextColour, colourButton(O::StopNameTextColour)},
                {O::StopNameFont, font},
                {O::StopNameBold, checkBox(O::StopNameBold)}});
    p->addWidget(name);

    auto *prefix = new QGroupBox(QStringLiteral("「次は」の表示設定(データの最初は「次は」は表示されません)"), this);
    QComboBox *mode = list(O::PrefixMode, 280);
    mode->addItems(prefixModeEntries());
    QComboBox *prefixFont = list(O::PrefixFont, 280);
    prefixFont->addItems(prefixFontEntries());
    rows(prefix, {{O::PrefixMode, mode},
                  {O::PrefixColour, colourButton(O::PrefixColour)},
                  {O::PrefixFont, prefixFont},
                  {O::PrefixBold, checkBox(O::PrefixBold)}});
    p->addWidget(prefix);
    p->addStretch(1);
}

} // namespace yoruka::options
