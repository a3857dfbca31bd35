/*
 * Builds the controls for showing stop names in several languages and for the English
 * announcement, and keeps them in step with the ExtraSettings object passed in. A change the user
 * makes goes straight to a setter there, and its changed signal runs show(), which refills the
 * controls. m_showing is set while code rather than the user alters the controls, and the handlers
 * that write settings stay silent meanwhile. The language list carries two settings in one: its
 * checked rows are the chosen languages and their positions are the order.
 */
#include "options/LanguagesPage.h"

#include "options/PageParts.h"
#include "settings/ExtraSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace yoruka::options {

using namespace page_parts;

namespace {

// A language code without a caption here is shown as the code itself, so a newly offered language
// still gets a readable row.
QString languageCaption(const QString &language)
{
    if (language == u"en")
        return QStringLiteral("英語 (English)");
    if (language == u"zh-Hans")
        return QStringLiteral("中国語 簡体字 (简体中文)");
    if (language == u"zh-Hant")
        return QStringLiteral("中国語 繁体字 (繁體中文)");
    if (language == u"ko")
        return QStringLiteral("韓国語 (한국어)");
    return language;
}

} // namespace

// The dialog is the QObject parent of this page and of its controls, so both are destroyed with
// it; the settings are only referenced.
LanguagesPage::LanguagesPage(QWidget *dialog, QVBoxLayout *page, settings::ExtraSettings &extra)
    : QObject(dialog), m_extra(extra)
{
    m_inTurn = named(new QCheckBox(QStringLiteral("停留所名をほかの言語でも順に表示する"), dialog),
                     QStringLiteral("languagesInTurn"));
    page->addWidget(m_inTurn);
    page->addWidget(text(QStringLiteral("日本語のあとに表示する言語と順序（チェックした言語を上から順に）"), dialog));

    m_order = named(new QListWidget(dialog), QStringLiteral("turnLanguages"));
    m_order->setFixedHeight(88);
    m_up = named(new QPushButton(QStringLiteral("上へ"), dialog), QStringLiteral("turnLanguageUp"));
    m_down = named(new QPushButton(QStringLiteral("下へ"), dialog), QStringLiteral("turnLanguageDown"));
    auto *moves = new QVBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    moves->addStretch(1);
    auto *orderRow = new QHBoxLayout;
    orderRow->addWidget(m_order, 1);
    orderRow->addLayout(moves);
    page->addLayout(orderRow);

    m_dwell = named(new QSpinBox(dialog), QStringLiteral("languageSeconds"));
    // The range comes before show() sets the value, because a spin box clamps what it is given to
    // the range in force at that moment.
    m_dwell->setRange(settings::ExtraSettings::kMinDwellSeconds, settings::ExtraSettings::kMaxDwellSeconds);
    m_dwell->setSuffix(QStringLiteral(" 秒"));
    page->addLayout(row({text(QStringLiteral("1つの言語を表示する時間"), dialog), m_dwell}));
    page->addWidget(note(QStringLiteral("流れる停留所名は、表示時間より長くても1回流れ終わってから次の言語になります。"
                                        "ほかの言語の名前は路線の停留所名ファイル（系統番号.names.csv）から読みます。"),
                         dialog));
    page->addSpacing(12);

    m_englishAfter = named(new QCheckBox(QStringLiteral("日本語の放送のあとに英語で放送する"), dialog),
                           QStringLiteral("englishAfterJapanese"));
    page->addWidget(m_englishAfter);
    page->addStretch(1);

    // The first fill happens before the connections below exist, so it cannot write anything back
    // to the settings.
    show();
    connect(&m_extra, &settings::ExtraSettings::changed, this, &LanguagesPage::show);
    connect(m_inTurn, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_extra.setLanguagesInTurn(on);
    });
    // QListWidget reports any change of an item's data here, not just a click on its check box, so
    // show() has to hold m_showing while it sets up the rows.
    connect(m_order, &QListWidget::itemChanged, this, [this] {
        if (!m_showing)
            writeOrder();
    });
    connect(m_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_dwell, &QSpinBox::valueChanged, this, [this](int seconds) {
        if (!m_showing)
            m_extra.setDwellSeconds(seconds);
    });
    connect(m_englishAfter, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_extra.setEnglishAfterJapanese(on);
    });
}

void LanguagesPage::show()
{
    m_showing = true;
    m_inTurn->setChecked(m_extra.languagesInTurn());
    // The chosen languages first in their order, then the others as offered;
    // the row chosen stays chosen.
    const QString current = m_order->currentItem() ? m_order->currentItem()->data(Qt::UserRole).toString() : QString();
    QStringList rows = m_extra.turnOrder();
    for (const QString &language : settings::ExtraSettings::turnLanguages())
        if (!rows.contains(language))
            rows << language;
    // clear() deletes the items, which is why the current row's language code was copied out
    // beforehand.
    m_order->clear();
    for (const QString &language : rows) {
        auto *item = new QListWidgetItem(languageCaption(language), m_order);
        item->setData(Qt::UserRole, language);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(m_extra.turnOrder().contains(language) ? Qt::Checked : Qt::Unchecked);
        if (language == current)
            m_order->setCurrentItem(item);
    }
    m_dwell->setValue(m_extra.dwellSeconds());
    m_englishAfter->setChecked(m_extra.englishAfterJapanese());
    m_showing = false;
}

// Reads the rows from top to bottom and takes the code stored under Qt::UserRole, since the
// caption is only for display. With ko checked, en unchecked and zh-Hans checked, the order
// written is ko, zh-Hans.
void LanguagesPage::writeOrder()
{
    QStringList order;
    for (int i = 0; i < m_order->count(); ++i)
        if (m_order->item(i)->checkState() == Qt::Checked)
            order << m_order->item(i)->data(Qt::UserRole).toString();
    m_extra.setTurnOrder(order);
}

void LanguagesPage::move(int by)
{
    const int from = m_order->currentRow();
    const int to = from + by;
    // currentRow() is -1 when no row is chosen. In a list of four, moving row 0 up gives -1 and
    // moving row 3 down gives 4, and both leave the list alone.
    if (from < 0 || to < 0 || to >= m_order->count())
        return;
    m_showing = true;
    // takeItem hands the item over without deleting it, and insertItem gives it back to the list.
    // The target index counts rows after the removal, which suits both directions: moving b down
    // in a, b, c leaves a, c, and inserting at 2 gives a, c, b.
    QListWidgetItem *item = m_order->takeItem(from);
    m_order->insertItem(to, item);
    m_order->setCurrentItem(item);
    m_showing = false;
    writeOrder();
}

} // namespace yoruka::options
