#pragma once
// The digit settings dialog of the companion library: the zero rule, the
// shift (桁ずらし) and the zero fill (ゼロ埋め) of one digit field, with a live
// preview of a sample value formatted by the current choices.

#include "widgets/SegmentValue.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QSpinBox;
class QWidget;

namespace yoruka::widgets {
class SegmentDisplay;
}

namespace yoruka::companion {

class DigitSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // `keta` digit positions; the three values are the field's current ones
    // (values outside the offered ranges are shown at the nearest one). When
    // the owner is itself a digit field the preview takes its size, face and colours.
    DigitSettingsDialog(QWidget *owner, qint16 keta, qint16 zeroMode, qint16 shift, qint16 fillZero);

    // The choices as they stand in the controls.
    qint16 zeroMode() const;
    qint16 shift() const;
    qint16 fillZero() const;

    void setZeroMode(qint16 zeroMode);
    void setShift(qint16 shift);
    void setFillZero(qint16 fillZero);
    // Sample values the preview can show, by index (see sampleValues()).
    void setSampleIndex(int index);

    static QList<yoruka::widgets::SegmentValue> sampleValues();

    yoruka::widgets::SegmentDisplay *preview() const { return m_preview; }
    QSpinBox *shiftBox() const { return m_shift; }
    QSpinBox *fillZeroBox() const { return m_fillZero; }

private:
    void updatePreview();

    QButtonGroup *m_zeroModes = nullptr;
    QSpinBox *m_shift = nullptr;
    QSpinBox *m_fillZero = nullptr;
    QComboBox *m_sample = nullptr;
    yoruka::widgets::SegmentDisplay *m_preview = nullptr;
};

// Opens the dialog modally for a field of `keta` digits. Returns 1 and writes
// the choices back when the user confirms; returns 0 and leaves the three
// values as they were otherwise.
qint32 Call_dlg100(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift, qint16 &fillZero);

} // namespace yoruka::companion
