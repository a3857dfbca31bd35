/*
 * Lets the user choose how one digit field formats its numbers and shows each choice at once on a
 * sample value. Call_dlg100 builds the dialog from the field's current values, runs it modally and
 * copies the choices back after confirmation. The controls themselves hold the state: the setters
 * write to them, the getters read them, and updatePreview hands what the getters return to the
 * preview. A change in a control reaches the preview through its signal, whether it came from the
 * user or from a setter.
 */
#include "companion/DigitSettingsDialog.h"

#include "companion/JapaneseUi.h"
#include "widgets/SegmentDisplay.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using yoruka::widgets::SegmentDisplay;
using yoruka::widgets::SegmentValue;

namespace yoruka::companion {

namespace {

// An entry's position in kZeroModes is its mode number: it becomes the button's id and so the
// result of zeroMode(). Reordering the entries would change what stored modes mean.
struct ZeroModeChoice
{
    const char *caption;
};

// One line per zero rule, saying what becomes of 0, -1 and an empty cell.
constexpr ZeroModeChoice kZeroModes[] = {
    {"0：「0」は表示しない（−1 はそのまま表示）"},
    {"1：「0」を表示する（空欄も 0 と表示）"},
    {"2：「0」は表示しない（−1 を 0 と表示）"},
    {"3：「0」を表示する（−1・空欄も 0 と表示）"},
};

} // namespace

// The sample list is filled from these values and updatePreview picks from them by the same index,
// so both rely on one fixed order.
QList<SegmentValue> DigitSettingsDialog::sampleValues()
{
    return {SegmentValue(5), SegmentValue(120), SegmentValue(0), SegmentValue(-1), SegmentValue(QString())};
}

DigitSettingsDialog::DigitSettingsDialog(QWidget *owner, qint16 keta, qint16 zeroMode, qint16 shift, qint16 fillZero)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("桁設定"));
    setModal(true);
    // A field of zero or negative length counts as one digit, which keeps the ranges below valid:
    // `keta` 0 gives shifts 0..0 and fills 0..1.
    const int digits = std::max<int>(1, keta);

    auto *zeroBox = new QGroupBox(QStringLiteral("ゼロの表示"), this);
    auto *zeroLayout = new QVBoxLayout(zeroBox);
    m_zeroModes = new QButtonGroup(this);
    for (int i = 0; i < int(std::size(kZeroModes)); ++i) {
        auto *button = new QRadioButton(QString::fromUtf8(kZeroModes[i].caption), zeroBox);
        m_zeroModes->addButton(button, i);
        zeroLayout->addWidget(button);
    }

    m_shift = new QSpinBox(this);
    // The shift stops one short of the digit count while the fill may reach it: a field of 4
    // digits offers shifts 0..3 and fills 0..4.
    m_shift->setRange(0, digits - 1);
    m_shift->setSuffix(QStringLiteral(" 桁"));
    m_fillZero = new QSpinBox(this);
    m_fillZero->setRange(0, digits);
    m_fillZero->setSuffix(QStringLiteral(" 桁"));
    // Shown in place of the number at the range's minimum, so a fill of 0 reads as "none".
    m_fillZero->setSpecialValueText(QStringLiteral("しない"));

    m_sample = new QComboBox(this);
    for (const SegmentValue &v : sampleValues())
        m_sample->addItem(v.isText() && v.text().isEmpty() ? QStringLiteral("（空欄）") : v.toText());

    m_preview = new SegmentDisplay(this);
    m_preview->setUserSet(false);
    // The cast also gives null for a null owner, which then gets the fixed look below.
    if (auto *field = qobject_cast<SegmentDisplay *>(owner)) {
        m_preview->setBackColor(field->BackColor());
        m_preview->setBaseForeColor(field->BaseForeColor());
        m_preview->setDegitForeColor(field->DegitForeColor());
        m_preview->setDegitStyle(field->DegitStyle());
        m_preview->setDegitSize(field->DegitSize());
    } else {
        m_preview->setBackColor(0x202020);
        m_preview->setBaseForeColor(0x404040);
        m_preview->setDegitSize(2);
        m_preview->setDegitStyle(1);
    }
    // Only the preview is capped: with 20 digits it shows 15, while the shift box still goes up to
    // 19.
    m_preview->setKeta(qint16(std::min(digits, 15)));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("桁ずらし"), m_shift);
    form->addRow(QStringLiteral("ゼロ埋め"), m_fillZero);
    form->addRow(QStringLiteral("見本の値"), m_sample);
    auto *previewRow = new QHBoxLayout;
    previewRow->addWidget(m_preview);
    previewRow->addStretch();
    form->addRow(QStringLiteral("表示"), previewRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    setJapaneseButtonTexts(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("%1 桁の表示の設定").arg(digits), this));
    layout->addWidget(zeroBox);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Set before the signals are connected, so the preview is not refreshed for each value; the
    // call at the end does it once.
    setZeroMode(zeroMode);
    setShift(shift);
    setFillZero(fillZero);

    // Changing the mode toggles two buttons, one off and one on; reacting only to the latter
    // refreshes once.
    connect(m_zeroModes, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updatePreview();
    });
    connect(m_shift, &QSpinBox::valueChanged, this, &DigitSettingsDialog::updatePreview);
    connect(m_fillZero, &QSpinBox::valueChanged, this, &DigitSettingsDialog::updatePreview);
    connect(m_sample, &QComboBox::currentIndexChanged, this, &DigitSettingsDialog::updatePreview);
    updatePreview();
}

qint16 DigitSettingsDialog::zeroMode() const
{
    // checkedId() is -1 when no button is checked, which is reported as mode 0.
    return qint16(std::max(0, m_zeroModes->checkedId()));
}

qint16 DigitSettingsDialog::shift() const
{
    return qint16(m_shift->value());
}

qint16 DigitSettingsDialog::fillZero() const
{
    return qint16(m_fillZero->value());
}

void DigitSettingsDialog::setZeroMode(qint16 zeroMode)
{
    // Modes beyond 0..3 (only reachable from stored data) show as mode 0.
    const int id = (zeroMode >= 0 && zeroMode < int(std::size(kZeroModes))) ? zeroMode : 0;
    // The button exists because `id` is within 0..3 here and the constructor made one for each;
    // checking it unchecks the others.
    m_zeroModes->button(id)->setChecked(true);
}

void DigitSettingsDialog::setShift(qint16 shift)
{
    m_shift->setValue(shift); // QSpinBox keeps it within its range
}

void DigitSettingsDialog::setFillZero(qint16 fillZero)
{
    // Limited by the box as well: with 4 digits, 9 becomes 4 and -1 becomes 0.
    m_fillZero->setValue(fillZero);
}

void DigitSettingsDialog::setSampleIndex(int index)
{
    m_sample->setCurrentIndex(index);
}

void DigitSettingsDialog::updatePreview()
{
    m_preview->setZeroMode(zeroMode());
    m_preview->setShift(shift());
    m_preview->setFillZero(fillZero());
    const QList<SegmentValue> samples = sampleValues();
    // The combo box's index is -1 when nothing is selected; the first sample is shown then.
    const int i = std::clamp(m_sample->currentIndex(), 0, int(samples.size()) - 1);
    m_preview->setValue(samples[i]);
}

qint32 Call_dlg100(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift, qint16 &fillZero)
{
    // On the heap and watched: the owner may go away while the dialog runs.
    QPointer<yoruka::companion::DigitSettingsDialog> dialog = new yoruka::companion::DigitSettingsDialog(
        owner, keta, zeroMode, shift, fillZero);
    // An owner destroyed during exec() deletes its child dialog and so clears the pointer. Testing
    // it again keeps the getters below off a deleted object and counts the case as cancelled.
    const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
    if (confirmed) {
        zeroMode = dialog->zeroMode();
        shift = dialog->shift();
        fillZero = dialog->fillZero();
    }
    // Does nothing when the owner has already deleted the dialog, since the pointer is then null.
    delete dialog.data();
    return confirmed ? 1 : 0;
}

} // namespace yoruka::companion
