// The dialog's six pages: page buttons on the left, the pages stacked on the
// right, "OK" at the bottom right.
#include "options/TabOrder.h"
#include "options/frmOption.h"

#include "options/ColorButton.h"
#include "options/OptionLists.h"
#include "options/WrapButtons.h"
#include "widgets/DegitCtl.h"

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

namespace {

// Width and height are fixed in pixels, so every page has to fit. With margins of 8, a button
// column of 112 and a gap of 8, the pages get 760 - 16 - 112 - 8 = 624 pixels of width. The height
// left inside the margins is 504, and the OK row comes out of that too.
constexpr int kDialogWidth = 760;
constexpr int kDialogHeight = 520;
constexpr int kPageButtonWidth = 112;
constexpr int kPageButtonHeight = 64;

// Joins a base name and an index into an object name: indexed("Option1", 3) gives "Option1_3". The
// name is read as Latin-1, so it must not hold Japanese text.
QString indexed(const char *name, int i)
{
    return QString::fromLatin1(name) + u'_' + QString::number(i);
}

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in one expression without a cast, even when it is a derived class such as WrapPushButton.
template<class W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Every widget is made with the dialog as its parent, so that it has the
// dialog's face from the start: a widget made without one would first be
// measured in the default face and then be given the dialog's anew when a
// layout takes it, each a font lookup.
QLabel *text(const QString &caption, QWidget *parent)
{
    return new QLabel(caption, parent);
}

// For long explanations. A label that does not wrap asks for the full width of its longest line,
// which would squeeze or overflow the other controls in a dialog that cannot grow.
QLabel *note(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

// The small browse button that stands beside a path field. Its fixed width leaves the rest of the
// row to the field.
QPushButton *dots(const QString &name, QWidget *parent)
{
    auto *button = named(new QPushButton(QStringLiteral("..."), parent), name);
    button->setFixedWidth(30);
    return button;
}

// A width of 0 or less leaves the width to the layout. The box comes back without entries, so the
// caller or later code has to add them.
QComboBox *dropDown(const QString &name, int width, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->setMaxVisibleItems(15);
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

ColorButton *colorButton(const QString &name, QWidget *parent)
{
    auto *button = named(new ColorButton(parent), name);
    button->setFixedSize(48, 24);
    return button;
}

// Keeps the room of a group that hides, so the page does not jump.
void keepRoomWhenHidden(QWidget *widget)
{
    // QWidget hands out its size policy by value, so the changed copy has to be set back on the
    // widget to take effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Lines up the widgets from left to right. The returned layout has no parent yet: the caller must
// add it to another layout, which then owns it and moves the widgets under the right parent. With
// the stretch they keep to the left; pass false when a line edit should fill the row or when more
// items are still to be appended.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch(1);
    return layout;
}

} // namespace

// Creates the controls and stores them in the members and in m_ticket. It sets no option values,
// checks no button and connects no signals, so those steps have to follow it. It may run only once
// per dialog: a second run would overwrite the stored pointers, and Qt refuses a second layout on
// the same widget.
void frmOption::buildPages()
{
    // The font is set before any child exists, so that the children take it over when they are
    // created. The size is given in pixels, like the fixed dialog and button sizes, so the text
    // keeps its proportion to them.
    QFont face(QStringLiteral("IPAGothic"));
    face.setPixelSize(12);
    setFont(face);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    // Disabled captions must stay readable on the grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    // Like the font, the palette has to be in place before the children are made: the labels and
    // fields that change one colour further down start from a copy of their inherited palette.
    setPalette(grey);
    setAutoFillBackground(true);
    setFixedSize(kDialogWidth, kDialogHeight);

    // Entry i of this table and of pageCaptions belongs to page i. A new page needs a larger
    // kPageCount, an entry in both tables and a block that fills it. A table left too short still
    // compiles; the lacking entries are null and show as empty captions.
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

    // Passing the dialog makes this its top-level layout. The page buttons form the left column,
    // and the page stack with OK below it the right one.
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(8);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    // A button group is exclusive by default, so checking one page button releases the one checked
    // before.
    m_pageGroup = new QButtonGroup(this);
    for (int i = 0; i < kPageCount; ++i) {
        auto *button = named(new WrapPushButton(QString::fromUtf16(buttonCaptions[i]), this), indexed("Option1", i));
        button->setCheckable(true);
        button->setFixedSize(kPageButtonWidth, kPageButtonHeight);
        // The id is the page number, which is also the index of that page in m_Frame1, so one
        // number serves for both the button and its page.
        m_pageGroup->addButton(button, i);
        buttons->addWidget(button);
        m_Option1[std::size_t(i)] = button;
    }
    // Takes up the height that is left over, keeping the buttons together at the top: six of 64
    // with five gaps of 4 use 404 of the 504 pixels.
    buttons->addStretch(1);
    outer->addLayout(buttons);

    auto *right = new QVBoxLayout;
    // The stack itself is named "Frame1", while the pages in it are "Frame1_0" to "Frame1_5".
    m_Frame1 = named(new QStackedWidget(this), QStringLiteral("Frame1"));
    right->addWidget(m_Frame1, 1);
    m_Command4 = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command4"));
    m_Command4->setFixedSize(96, 28);
    // Enter presses OK as long as the focus is not on another push button, since push buttons in a
    // dialog normally take Enter themselves when focused.
    m_Command4->setDefault(true);
    right->addLayout(row({m_Command4}, false));
    // Item 0 of this column is the page stack and item 1 the OK row just added. Anything inserted
    // above the row would shift that index, and itemAt(1)->layout() would be null if a plain
    // widget stood there.
    right->itemAt(1)->layout()->setAlignment(Qt::AlignRight);
    // The stretch before the button pushes OK to the right edge. The cast holds because row()
    // creates a QHBoxLayout.
    static_cast<QHBoxLayout *>(right->itemAt(1)->layout())->insertStretch(0, 1);
    outer->addLayout(right, 1);

    // The layouts of the pages, kept only while this method runs; each block below fills one of
    // them.
    std::array<QVBoxLayout *, kPageCount> page{};
    for (int i = 0; i < kPageCount; ++i) {
        auto *frame = named(new QGroupBox(QString::fromUtf16(pageCaptions[i]), this), indexed("Frame1", i));
        page[std::size_t(i)] = new QVBoxLayout(frame);
        page[std::size_t(i)]->setSpacing(6);
        // The order of adding fixes the stack index, so it must follow the page number. The first
        // page added becomes the current one, although no page button is checked yet.
        m_Frame1->addWidget(frame);
    }

    // Page 0: data folders.
    {
        QVBoxLayout *p = page[0];
        const char16_t *const captions[2] = {u"運賃データ(*.hy3)のあるフォルダー：",
                                             u"放送用データ(*****Tp.csv)のあるフォルダー："};
        const char16_t *const openCaptions[2] = {u"上記運賃データの場所をエクスプローラで開く",
                                                 u"上記放送用データの場所をエクスプローラで開く"};
        // Index 0 is the fare data folder and index 1 the announcement data folder. The field, its
        // browse button and the button that opens the folder share the index.
        for (int i = 0; i < 2; ++i) {
            p->addWidget(text(QString::fromUtf16(captions[i]), this));
            m_Text2[std::size_t(i)] = named(new QLineEdit(this), indexed("Text2", i));
            m_Command3[std::size_t(i)] = dots(indexed("Command3", i), this);
            p->addLayout(row({m_Text2[std::size_t(i)], m_Command3[std::size_t(i)]}, false));
            m_Command10[std::size_t(i)] = named(new QPushButton(QString::fromUtf16(openCaptions[i]), this),
                                                indexed("Command10", i));
            p->addLayout(row({m_Command10[std::size_t(i)]}));
            p->addSpacing(16);
        }
        p->addStretch(1);
    }

    // Page 1: panel pictures and ticket-number labels.
    {
        QVBoxLayout *p = page[1];
        // The check box stands outside Frame3, so disabling or hiding that box does not take the
        // check box along with it.
        m_Check1 = named(new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), this), QStringLiteral("Check1"));
        p->addWidget(m_Check1);

        m_Frame3 = named(new QGroupBox(this), QStringLiteral("Frame3"));
        auto *f3 = new QVBoxLayout(m_Frame3);
        f3->addWidget(text(QStringLiteral("整理券番号のバックライトカラー(文字色)"), this));
        // The three colours are in the order OFF, ON1, ON2, the same order as the panel pictures
        // further down.
        const char16_t *const states[3] = {u"OFF：", u"ON1：", u"ON2："};
        auto *colours = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            m_Command5[std::size_t(i)] = colorButton(indexed("Command5", i), this);
            colours->addWidget(text(QString::fromUtf16(states[i]), this));
            colours->addWidget(m_Command5[std::size_t(i)]);
            colours->addSpacing(12);
        }
        colours->addStretch(1);
        f3->addLayout(colours);
        // Left without entries here, like Combo4 and Combo1, while Combo3, Combo5 and Combo6 are
        // filled as they are built. An index set on an empty combo box has no effect, so the
        // entries must come before the value.
        m_Combo2 = dropDown(QStringLiteral("Combo2"), 240, this);
        f3->addLayout(row({text(QStringLiteral("整理券番号表示設定"), this), m_Combo2}));
        m_Check2 = named(new QCheckBox(QStringLiteral("数字が1桁の番号は頭に0を付け足す"), this),
                         QStringLiteral("Check2"));
        f3->addWidget(m_Check2);
        f3->addWidget(
            note(QStringLiteral("※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"),
                 this));
        p->addWidget(m_Frame3);

        auto *body = named(new QGroupBox(QStringLiteral("本体パネル"), this), QStringLiteral("Frame5"));
        auto *b = new QVBoxLayout(body);
        // Option3 holds four separate two-way choices in one array: this mode pair at 0 and 1, and
        // one pair for each picture. Each gets its own group, so that a choice in one pair does
        // not release a button of another.
        auto *modeGroup = new QButtonGroup(this);
        m_Option3[0] = named(new QRadioButton(QStringLiteral("内蔵しているパネルを自動で割り当てる"), this),
                             indexed("Option3", 0));
        m_Option3[1] = named(new QRadioButton(QStringLiteral("個別に設定する"), this), indexed("Option3", 1));
        modeGroup->addButton(m_Option3[0]);
        modeGroup->addButton(m_Option3[1]);
        b->addLayout(row({m_Option3[0], m_Option3[1]}));

        const char16_t *const pictureCaptions[3] = {u"バックライトOFF時の画像：", u"ON1の画像：", u"ON2の画像："};
        auto *pictures = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            // Row 0 of the table is skipped because the mode pair above is built by hand; picture
            // 0 uses row 1, picture 2 uses row 3. Column 0 is the user panel's button and column 1
            // the built-in one. The three rows together must name the indices 2 to 7 once each, or
            // an entry of m_Option3 stays null or is overwritten.
            const int userIndex = kOption3Pairs[std::size_t(i) + 1][0];
            const int builtInIndex = kOption3Pairs[std::size_t(i) + 1][1];
            auto *frame = named(new QGroupBox(QString::fromUtf16(pictureCaptions[i]), this), indexed("Frame6", i));
            keepRoomWhenHidden(frame);
            auto *f = new QVBoxLayout(frame);
            auto *pair = new QButtonGroup(this);
            QRadioButton *builtIn = named(new QRadioButton(QStringLiteral("内蔵"), this),
                                          indexed("Option3", builtInIndex));
            QRadioButton *user = named(new QRadioButton(QStringLiteral("ユーザーパネル"), this),
                                       indexed("Option3", userIndex));
            // The built-in choice is shown first although it is the second column of the table, so
            // the position on screen does not tell the index.
            pair->addButton(builtIn);
            pair->addButton(user);
            m_Option3[std::size_t(builtInIndex)] = builtIn;
            m_Option3[std::size_t(userIndex)] = user;
            f->addLayout(row({builtIn, user}));
            m_txtSelectPanel[std::size_t(i)] = named(new QLineEdit(this), indexed("txtSelectPanel", i));
            m_Command6[std::size_t(i)] = dots(indexed("Command6", i), this);
            f->addLayout(row({m_txtSelectPanel[std::size_t(i)], m_Command6[std::size_t(i)]}, false));
            m_Frame6[std::size_t(i)] = frame;
            pictures->addWidget(frame);
        }
        b->addLayout(pictures);
        p->addWidget(body);

        auto *warning = named(
            note(QStringLiteral(
                     "※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右"
                     "・下）が切り取られます。"
                     "逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。"),
                 this),
            QStringLiteral("Label5_1"));
        // A label does not paint its own background by default. Without this the yellow Window
        // colour set below would not show.
        warning->setAutoFillBackground(true);
        QPalette yellow = warning->palette();
        yellow.setColor(QPalette::Window, QColor(255, 255, 128));
        warning->setPalette(yellow);
        warning->setMargin(4);
        p->addWidget(warning);
        p->addStretch(1);
    }

    // Page 2: digit colours and information digits.
    {
        QVBoxLayout *p = page[2];
        auto *colours = named(
            new QGroupBox(QStringLiteral("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"),
                          this),
            QStringLiteral("Frame4"));
        auto *c = new QHBoxLayout(colours);
        auto *grid = new QGridLayout;
        // Index 0 is the background, 1 the unlit digits and 2 the lit digits; Command8 uses the
        // same order.
        const char16_t *const captions[3] = {u"背景色：", u"未発光時の文字色：", u"発光時の文字色："};
        for (int i = 0; i < 3; ++i) {
            m_Command8[std::size_t(i)] = colorButton(indexed("Command8", i), this);
            grid->addWidget(text(QString::fromUtf16(captions[i]), this), i, 0, Qt::AlignRight);
            grid->addWidget(m_Command8[std::size_t(i)], i, 1);
        }
        c->addLayout(grid);
        c->addSpacing(40);
        auto *preview = new QVBoxLayout;
        preview->addWidget(text(QStringLiteral("プレビュー"), this));
        m_DegitSample = named(new widgets::DegitCtl(this), QStringLiteral("DegitSample"));
        // The sample text "123" has three characters to go with this 3. The colours are not set
        // here, so the preview shows the chosen ones only after they have been passed to it.
        m_DegitSample->setKeta(3);
        m_DegitSample->setValue(widgets::DegitValue(QStringLiteral("123")));
        preview->addWidget(m_DegitSample);
        preview->addStretch(1);
        c->addLayout(preview);
        c->addStretch(1);
        p->addWidget(colours);

        auto *info = named(new QGroupBox(QStringLiteral("情報用数字の設定"), this), QStringLiteral("Frame8"));
        auto *f = new QVBoxLayout(info);
        // All five boxes are made first because the rows below do not use them in index order.
        // Numbers 0 to 3 choose the cell in which the value of their row appears; number 4 chooses
        // the data column in the last row.
        for (int i = 0; i < 5; ++i) {
            m_Combo4[std::size_t(i)] = dropDown(indexed("Combo4", i), 64, this);
        }
        const auto check = [this](const QString &caption, int i) {
            return named(new QCheckBox(caption, this), indexed("Check3", i));
        };
        const QString cellTail = QStringLiteral("コマ目に表示する。");
        m_Check3[0] = check(QStringLiteral("停留所の順番（区間・個数）を、"), 0);
        // Check3_4 only modifies the first row, making its count start from 0. It has nothing to
        // do with Combo4_4, which belongs to the last row.
        m_Check3[4] = check(QStringLiteral("0から数える"), 4);
        // Built without the stretch, since the "count from 0" box still has to follow. A stretch
        // inside the row would push that box to the far right; it is added at the end instead.
        auto *position = row({m_Check3[0], m_Combo4[0], text(cellTail, this)}, false);
        position->addSpacing(24);
        position->addWidget(m_Check3[4]);
        position->addStretch(1);
        f->addLayout(position);
        m_Check3[1] = check(QStringLiteral("整理券番号を、"), 1);
        f->addLayout(row({m_Check3[1], m_Combo4[1], text(cellTail, this)}));
        m_Check3[2] = check(QStringLiteral("系統番号を、"), 2);
        f->addLayout(row({m_Check3[2], m_Combo4[2], text(cellTail, this)}));
        m_Check3[3] = check(QStringLiteral("データの"), 3);
        // Read from left to right, this row takes the data column from Combo4_4 and the cell from
        // Combo4_3, so the higher index comes first.
        f->addLayout(row(
            {m_Check3[3], m_Combo4[4], text(QStringLiteral("列目の値を、"), this), m_Combo4[3], text(cellTail, this)}));
        f->addSpacing(6);
        f->addWidget(named(
            note(QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                                "また、これら情報用数字は運賃の表示よりも優先されます。"),
                 this),
            QStringLiteral("Label7")));
        p->addWidget(info);
        p->addStretch(1);
    }

    // Page 3: stop name.
    {
        QVBoxLayout *p = page[3];
        const QString boldCaption = QStringLiteral("太字（表示の不具合はサポート対象外）");
        auto *name = named(new QGroupBox(QStringLiteral("停名部分の設定"), this), QStringLiteral("Frame9"));
        auto *n = new QGridLayout(name);
        // Command9 is shared by two groups: 0 and 1 are the background and text colour of the stop
        // name, and 2 is the text colour of the prefix group below.
        m_Command9[0] = colorButton(indexed("Command9", 0), this);
        m_Command9[1] = colorButton(indexed("Command9", 1), this);
        m_Combo3 = dropDown(QStringLiteral("Combo3"), 280, this);
        // An index in this box is the position in the list returned here, so the order of that
        // list matters to whatever stores or reads the index. The same goes for Combo6 and Combo5.
        m_Combo3->addItems(chimeiFontEntries());
        m_Check4 = named(new QCheckBox(boldCaption, this), QStringLiteral("Check4"));
        n->addWidget(text(QStringLiteral("背景色："), this), 0, 0, Qt::AlignRight);
        n->addLayout(row({m_Command9[0]}), 0, 1);
        n->addWidget(text(QStringLiteral("文字色："), this), 1, 0, Qt::AlignRight);
        n->addLayout(row({m_Command9[1]}), 1, 1);
        n->addWidget(text(QStringLiteral("フォントオプション："), this), 2, 0, Qt::AlignRight);
        n->addLayout(row({m_Combo3}), 2, 1);
        n->addWidget(m_Check4, 3, 1);
        n->setColumnStretch(1, 1);
        p->addWidget(name);

        auto *prefix = named(
            new QGroupBox(QStringLiteral("「次は」の表示設定(データの最初は「次は」は表示されません)"), this),
            QStringLiteral("Frame11"));
        auto *t = new QGridLayout(prefix);
        m_Combo6 = dropDown(QStringLiteral("Combo6"), 280, this);
        m_Combo6->addItems(tsugiwaModeEntries());
        m_Command9[2] = colorButton(indexed("Command9", 2), this);
        m_Combo5 = dropDown(QStringLiteral("Combo5"), 280, this);
        m_Combo5->addItems(tsugiwaFontEntries());
        m_Check5 = named(new QCheckBox(boldCaption, this), QStringLiteral("Check5"));
        t->addWidget(text(QStringLiteral("「次は」表示オプション："), this), 0, 0, Qt::AlignRight);
        t->addLayout(row({m_Combo6}), 0, 1);
        t->addWidget(text(QStringLiteral("「次は」の文字色："), this), 1, 0, Qt::AlignRight);
        t->addLayout(row({m_Command9[2]}), 1, 1);
        t->addWidget(text(QStringLiteral("フォントオプション："), this), 2, 0, Qt::AlignRight);
        t->addLayout(row({m_Combo5}), 2, 1);
        t->addWidget(m_Check5, 3, 1);
        t->setColumnStretch(1, 1);
        p->addWidget(prefix);
        p->addStretch(1);
    }

    // Page 4: sounds, with the two sub-pages for stepping and announcements.
    {
        QVBoxLayout *p = page[4];
        // Makes the path field and browse button of sound i and stores both, so each number may be
        // used only once. This page uses 0 and 1 at the top, 3 to 6 for announcements and 7 to 10
        // for stepping. Number 2 gets no row: its two pointers stay null, and loops over the
        // arrays must allow for that.
        auto soundRow = [this](int i) {
            m_txtSelectSound[std::size_t(i)] = named(new QLineEdit(this), indexed("txtSelectSound", i));
            m_cmdSelectSound[std::size_t(i)] = dots(indexed("cmdSelectSound", i), this);
            return row({m_txtSelectSound[std::size_t(i)], m_cmdSelectSound[std::size_t(i)]}, false);
        };
        auto *top = new QGridLayout;
        top->addWidget(text(QStringLiteral("系統設定時のサウンド："), this), 0, 0);
        top->addLayout(soundRow(0), 0, 1);
        top->addWidget(text(QStringLiteral("リセット時のサウンド："), this), 1, 0);
        top->addLayout(soundRow(1), 1, 1);
        top->setColumnStretch(1, 1);
        p->addLayout(top);

        m_soundPageGroup = new QButtonGroup(this);
        m_Option5[1] = named(new QPushButton(QStringLiteral("送り・戻し時のサウンド..."), this), indexed("Option5", 1));
        m_Option5[0] = named(new QPushButton(QStringLiteral("放送前のサウンド..."), this), indexed("Option5", 0));
        // The ids are the indices of the sub-pages in m_Frame2, not the positions on screen:
        // button 1, for stepping, is shown to the left of button 0.
        for (int i : {1, 0}) {
            m_Option5[std::size_t(i)]->setCheckable(true);
            m_Option5[std::size_t(i)]->setMinimumWidth(180);
            m_soundPageGroup->addButton(m_Option5[std::size_t(i)], i);
        }
        p->addLayout(row({m_Option5[1], m_Option5[0]}));

        m_Frame2 = named(new QStackedWidget(this), QStringLiteral("Frame2"));
        // Builds one sub-page: its play-mode pair, the "always" choice, the
        // "chosen by" choice and the three sounds by value.
        auto subPage = [&](int index, const QString &caption, std::array<QRadioButton *, 2> &mode, const char *modeName,
                           const QString &syncCaption, const QString &asyncCaption, int always, int alwaysSound,
                           const QString &byCaption, int firstBySound, QLayout *byRow) {
            // The stepping call passes always = 0, alwaysSound = 7 and firstBySound = 8, which
            // gives Option2_0 and Option2_1 with the sounds 7 and 8 to 10. The announcement call
            // passes 2, 3 and 4, which gives Option2_2 and Option2_3 with the sounds 3 and 4 to 6.
            auto *frame = named(new QGroupBox(caption, this), indexed("Frame2", index));
            auto *f = new QVBoxLayout(frame);
            f->setSpacing(4);
            auto *play = new QGroupBox(QStringLiteral("再生方法"), this);
            auto *pl = new QVBoxLayout(play);
            pl->setContentsMargins(8, 4, 8, 4);
            mode[0] = named(new QRadioButton(syncCaption, this), indexed(modeName, 0));
            mode[1] = named(new QRadioButton(asyncCaption, this), indexed(modeName, 1));
            // The play mode and the choice of sound are independent, so each sub-page needs two
            // groups.
            auto *modeGroup = new QButtonGroup(this);
            modeGroup->addButton(mode[0]);
            modeGroup->addButton(mode[1]);
            pl->addWidget(mode[0]);
            pl->addWidget(mode[1]);
            f->addWidget(play);

            auto *choice = new QButtonGroup(this);
            m_Option2[std::size_t(always)] = named(new QRadioButton(QStringLiteral("常に右記のサウンドを鳴らす"), this),
                                                   indexed("Option2", always));
            // The caption is a long sentence, and a plain QRadioButton does not wrap its text.
            m_Option2[std::size_t(always + 1)] = named(new WrapRadioButton(byCaption, this),
                                                       indexed("Option2", always + 1));
            choice->addButton(m_Option2[std::size_t(always)]);
            choice->addButton(m_Option2[std::size_t(always + 1)]);
            // soundRow returns the row with the field and its browse button; the radio button is
            // then put in front of them, and the field keeps the remaining width.
            auto *alwaysRow = soundRow(alwaysSound);
            alwaysRow->insertWidget(0, m_Option2[std::size_t(always)]);
            f->addLayout(alwaysRow);
            f->addWidget(m_Option2[std::size_t(always + 1)]);
            // An optional row between the choice and its sounds. Stepping passes the column
            // selector that its caption refers to; announcements pass null because their value
            // comes from a flag in the data. Once added, the row belongs to this sub-page.
            if (byRow)
                f->addLayout(byRow);
            auto *bySounds = new QGridLayout;
            bySounds->setContentsMargins(24, 0, 0, 0);
            const char16_t *const cases[3] = {u"「1」の場合", u"「2」の場合", u"「3」の場合"};
            // Value k + 1 belongs to sound firstBySound + k. For stepping, the value 2 is k = 1
            // and so sound 8 + 1 = 9; for announcements it is sound 5.
            for (int k = 0; k < 3; ++k) {
                bySounds->addWidget(text(QString::fromUtf16(cases[k]), this), k, 0);
                bySounds->addLayout(soundRow(firstBySound + k), k, 1);
            }
            bySounds->setColumnStretch(1, 1);
            f->addLayout(bySounds);
            f->addStretch(1);
            return frame;
        };

        // The column selector is made before the sub-pages because its finished row is passed to
        // the stepping one.
        m_Combo1 = dropDown(QStringLiteral("Combo1"), 64, this);
        auto *columnRow = row({text(QStringLiteral("運賃データの"), this), m_Combo1, text(QStringLiteral("列目"), this),
                               text(QStringLiteral("のデータが、"), this)});
        // The same indent of 24 as the three sounds below, so that both read as details of the
        // second choice.
        columnRow->setContentsMargins(24, 0, 0, 0);
        QGroupBox *stepping = subPage(
            1, QStringLiteral("送り・戻し時のサウンド"), m_Option6, "Option6",
            QStringLiteral("同期再生(サウンドが完全に再生された後で運賃切り替え)"),
            QStringLiteral("非同期再生(サウンドを再生しながら運賃切り替え)"), 0, 7,
            QStringLiteral("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                           "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
            8, columnRow);
        QGroupBox *announcing = subPage(
            0, QStringLiteral("放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"),
            m_Option7, "Option7", QStringLiteral("同期再生(サウンドが完全に再生された後で放送開始)"),
            QStringLiteral("非同期再生(サウンドを再生しながら放送開始)"), 2, 3,
            QStringLiteral("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                           "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
            4, nullptr);
        // The sub-pages are added in the order of their numbers, not in the order they were built.
        // Swapping these two lines would make each button's id point to the other sub-page.
        m_Frame2->addWidget(announcing); // index 0 = Frame2(0)
        m_Frame2->addWidget(stepping);   // index 1 = Frame2(1)
        p->addWidget(m_Frame2, 1);
        p->addWidget(note(QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
                                         "あらかじめご了承ください。"),
                          this));
    }

    // Page 5: ticket preview (its behaviour is in TicketPage).
    {
        QVBoxLayout *p = page[5];
        // This must be a reference: the pointers have to land in m_ticket. With a copy they would
        // be lost at the end of the block and the ticket page would find only nulls.
        TicketPageControls &t = m_ticket;
        t.chkUseSeiriPrev = named(new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), this),
                                  QStringLiteral("chkUseSeiriPrev"));
        p->addWidget(t.chkUseSeiriPrev);

        t.Frame10 = named(new QGroupBox(QStringLiteral("整理券プラグイン設定"), this), QStringLiteral("Frame10"));
        keepRoomWhenHidden(t.Frame10);
        auto *plugin = new QGridLayout(t.Frame10);
        t.Label2 = named(
            text(QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
                 this),
            QStringLiteral("Label2"));
        t.txtSeiriPlgDir = named(new QLineEdit(this), QStringLiteral("txtSeiriPlgDir"));
        t.Command1 = dots(QStringLiteral("Command1"), this);
        // A cross, as the symbol font draws the original's "r".
        t.Command11 = named(new QPushButton(QStringLiteral("×"), this), QStringLiteral("Command11"));
        t.Command11->setFixedWidth(30);
        t.Label11 = named(text(QStringLiteral("上記プラグインのプロパティ："), this), QStringLiteral("Label11"));
        t.List1 = named(new QListWidget(this), QStringLiteral("List1"));
        t.Label13 = named(text(QStringLiteral("上記プラグインの特記事項："), this), QStringLiteral("Label13"));
        t.txtPlginComment = named(new QPlainTextEdit(this), QStringLiteral("txtPlginComment"));
        // Read-only still lets the user select, copy and scroll the text.
        t.txtPlginComment->setReadOnly(true);
        t.txtPlginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QPalette greyText = t.txtPlginComment->palette();
        // Base is the colour behind the text of an edit field, whereas Window is the one used for
        // labels. The grey sets the field apart from those that can be edited.
        greyText.setColor(QPalette::Base, QColor(224, 224, 224));
        t.txtPlginComment->setPalette(greyText);
        plugin->addWidget(t.Label2, 0, 0, 1, 2);
        plugin->addLayout(row({t.txtSeiriPlgDir, t.Command1, t.Command11}, false), 1, 0, 1, 2);
        plugin->addWidget(t.Label11, 2, 0);
        plugin->addWidget(t.Label13, 2, 1);
        plugin->addWidget(t.List1, 3, 0);
        plugin->addWidget(t.txtPlginComment, 3, 1);
        // Row 3 holds the property list and the remarks; the minimum keeps both usable when the
        // captions and the date group take up most of the page.
        plugin->setRowMinimumHeight(3, 120);
        p->addWidget(t.Frame10, 1);

        t.Frame7 = named(
            new QGroupBox(QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
                          this),
            QStringLiteral("Frame7"));
        keepRoomWhenHidden(t.Frame7);
        auto *date = new QVBoxLayout(t.Frame7);
        date->setSpacing(4);
        // The buttons are added without ids, so Qt gives them negative ones. To find out which is
        // checked, go through the Option4 array and not through the group's id.
        auto *dateGroup = new QButtonGroup(this);
        t.Option4[0] = named(
            new QRadioButton(QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), this),
            indexed("Option4", 0));
        t.Option4[1] = named(
            new QRadioButton(QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"), this),
            indexed("Option4", 1));
        t.Option4[2] = named(new QRadioButton(QStringLiteral("右記の日付に固定"), this), indexed("Option4", 2));
        for (QRadioButton *b : t.Option4)
            dateGroup->addButton(b);
        t.Label14 = named(
            note(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                                "整理券の日付変更を行いません。"),
                 this),
            QStringLiteral("Label14"));
        // Indents the note so that it reads as an explanation of the second date choice directly
        // above it.
        t.Label14->setContentsMargins(24, 0, 0, 0);
        // Starts out empty. The frame and the right alignment make this label look like a field
        // for the fixed date, which is changed with the button beside it and not by typing.
        t.Label10 = named(new QLabel(this), QStringLiteral("Label10"));
        t.Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t.Label10->setFrameStyle(QFrame::Box | QFrame::Plain);
        t.Label10->setFixedWidth(100);
        t.Label10->setMargin(2);
        t.Command7 = named(new QPushButton(QStringLiteral("日付選択..."), this), QStringLiteral("Command7"));
        date->addWidget(t.Option4[0]);
        date->addWidget(t.Option4[1]);
        date->addWidget(t.Label14);
        date->addLayout(row({t.Option4[2], t.Label10, t.Command7}));
        p->addWidget(t.Frame7);
    }

    // OK comes right after the page buttons, before the pages' controls.
    tabInLayoutOrder(this);
    // This has to come after the call above, which orders the whole dialog and would undo it. It
    // takes OK out of its place in the chain and puts it behind the last page button, Option1_5.
    QWidget::setTabOrder(m_Option1.back(), m_Command4);
}

} // namespace yoruka::options
