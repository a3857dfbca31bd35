/*
 * Lays the sign controls into a page and keeps them level with ExtraSettings in both directions. A
 * user's change goes from the control's signal through a lambda to a setter; a change in the
 * settings comes back through changed() into show(), which refills the controls. Refilling fires
 * the same control signals, so m_showing is up meanwhile and the lambdas then write nothing. The
 * sign boxes differ from the rest: they are written together, since the settings hold the shown
 * signs as one list of names.
 */
#include "options/SignsPage.h"

#include "options/PageParts.h"
#include "settings/ExtraSettings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace yoruka::options {

using namespace page_parts;

namespace {

// Seconds in tenths on the page, milliseconds in the settings.
QDoubleSpinBox *secondsBox(int minMs, int maxMs, const QString &name, QWidget *dialog)
{
    auto *box = named(new QDoubleSpinBox(dialog), name);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(minMs / 1000.0, maxMs / 1000.0);
    box->setSuffix(QStringLiteral(" 秒"));
    return box;
}

// Rounds instead of cutting: most tenths have no exact binary form, so a product a hair under 2300
// for 2.3 seconds must still give 2300, not 2299.
int milliseconds(double seconds)
{
    return int(std::lround(seconds * 1000));
}

} // namespace

SignsPage::SignsPage(QWidget *dialog, QVBoxLayout *page, settings::ExtraSettings &extra)
    : QObject(dialog), m_extra(extra)
{
    using S = settings::ExtraSettings;
    // Index i means the same sign here, in m_shown and in signNames(), so the three must keep one
    // order.
    static const char16_t *const signCaptions[3] = {u"前面", u"側面", u"後面"};
    auto *shownRow = new QHBoxLayout;
    shownRow->addWidget(text(QStringLiteral("表示する表示器"), dialog));
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        m_shown[i] = named(new QCheckBox(QString::fromUtf16(signCaptions[i]), dialog),
                           QStringLiteral("signShown_") + S::signNames()[int(i)]);
        shownRow->addWidget(m_shown[i]);
    }
    shownRow->addStretch(1);
    page->addLayout(shownRow);

    // Radio buttons sharing a parent exclude each other, so checking one of the pair clears the
    // other without a button group.
    m_stacked = named(new QRadioButton(QStringLiteral("上から順に並べる"), dialog), QStringLiteral("signsStacked"));
    m_sideBySide = named(new QRadioButton(QStringLiteral("横に並べる"), dialog), QStringLiteral("signsSideBySide"));
    page->addLayout(row({text(QStringLiteral("並べ方"), dialog), m_stacked, m_sideBySide}));
    page->addSpacing(12);

    m_speed = named(new QSpinBox(dialog), QStringLiteral("signScrollSpeed"));
    m_speed->setRange(S::kMinScrollDotsPerSecond, S::kMaxScrollDotsPerSecond);
    m_speed->setSuffix(QStringLiteral(" ドット/秒"));
    page->addLayout(row({text(QStringLiteral("収まらない文字が流れる速さ"), dialog), m_speed}));
    m_hold = secondsBox(S::kMinHoldMs, S::kMaxHoldMs, QStringLiteral("signHoldSeconds"), dialog);
    page->addLayout(row({text(QStringLiteral("流れる前と流れ終わったあとに止まる時間"), dialog), m_hold}));
    m_alternates = named(new QCheckBox(QStringLiteral("側面は経由地と行先を交互に表示する"), dialog),
                         QStringLiteral("signSideAlternates"));
    page->addWidget(m_alternates);
    m_page = secondsBox(S::kMinPageMs, S::kMaxPageMs, QStringLiteral("signPageSeconds"), dialog);
    page->addLayout(row({text(QStringLiteral("　交互に表示する時間（1回分）"), dialog), m_page}));
    page->addWidget(note(QStringLiteral("交互に表示しないときは、側面は経由地を矢印でつないで行先まで1行で表示します。"
                                        "流れる表示は、表示する時間より長くても流れ終わってから次になります。"),
                         dialog));
    page->addSpacing(12);

    m_always = named(new QCheckBox(QStringLiteral("行先のファイルがない系統でも行先表示器を表示する"), dialog),
                     QStringLiteral("signsAlwaysShown"));
    page->addWidget(m_always);
    page->addWidget(note(QStringLiteral("行先表示器のウィンドウはドラッグで動かせます。置いた場所は次に起動したときも"
                                        "そのままです（どの画面にも入らないときは運賃表示器の下に出ます）。"),
                         dialog));
    page->addStretch(1);

    // Filled before the connections below exist, so the first values cannot be written back.
    show();
    connect(&m_extra, &settings::ExtraSettings::changed, this, &SignsPage::show);
    for (QCheckBox *box : m_shown)
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_showing)
                writeShown();
        });
    // One connection serves the pair: choosing the stacked button unchecks this one, which arrives
    // here as false.
    connect(m_sideBySide, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_showing)
            m_extra.setSignsSideBySide(on);
    });
    connect(m_speed, &QSpinBox::valueChanged, this, [this](int dots) {
        if (!m_showing)
            m_extra.setScrollDotsPerSecond(dots);
    });
    connect(m_hold, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        if (!m_showing)
            m_extra.setHoldMs(milliseconds(seconds));
    });
    connect(m_alternates, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_extra.setSideAlternatesVia(on);
    });
    connect(m_page, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        if (!m_showing)
            m_extra.setPageMs(milliseconds(seconds));
    });
    connect(m_always, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_extra.setSignsAlwaysShown(on);
    });
}

void SignsPage::show()
{
    // Stays up until the last control is set: a handler let through halfway could write a value
    // rounded or clamped by its control over the exact one in the settings.
    m_showing = true;
    const QStringList shown = m_extra.shownSigns();
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        m_shown[i]->setChecked(shown.contains(settings::ExtraSettings::signNames()[int(i)]));
        // The one sign left cannot be taken away.
        m_shown[i]->setEnabled(!(shown.size() == 1 && m_shown[i]->isChecked()));
    }
    (m_extra.signsSideBySide() ? m_sideBySide : m_stacked)->setChecked(true);
    m_speed->setValue(m_extra.scrollDotsPerSecond());
    // The box rounds to its one decimal, so 1240 ms, if in range, shows as 1.2; the setting itself
    // stays 1240 until the user changes the box.
    m_hold->setValue(m_extra.holdMs() / 1000.0);
    const bool side = shown.contains(QStringLiteral("side"));
    m_alternates->setChecked(m_extra.sideAlternatesVia());
    m_alternates->setEnabled(side);
    m_page->setValue(m_extra.pageMs() / 1000.0);
    // The page time matters only while the side sign is shown and alternates; otherwise the box is
    // greyed but still shows its value.
    m_page->setEnabled(side && m_extra.sideAlternatesVia());
    m_always->setChecked(m_extra.signsAlwaysShown());
    m_showing = false;
}

void SignsPage::writeShown()
{
    // Collects the whole list, in signNames() order, whichever box was toggled.
    QStringList shown;
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i]->isChecked())
            shown << settings::ExtraSettings::signNames()[int(i)];
    m_extra.setShownSigns(shown);
    // A choice of none was not taken: the boxes show what stands.
    show();
}

} // namespace yoruka::options
