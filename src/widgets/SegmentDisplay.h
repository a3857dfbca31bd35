#pragma once
// One numeric field of a segment display: `Keta` digit positions whose unlit
// segments stay faintly visible, with the value's digits lit over them from
// the right. The field formats its value by its own zero rule, zero fill and
// shift (see DegitText.h) each time it redraws; the value itself is kept as set.

#include "widgets/PropertyBag.h"
#include "widgets/SegmentFace.h"
#include "widgets/SegmentPaintCache.h"
#include "widgets/SegmentValue.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace yoruka::widgets {

class SegmentDisplay : public QWidget
{
    Q_OBJECT

public:
    // The digit settings dialog: owner, digit count, and the zero mode, shift
    // and zero fill in and out; returns 1 when the user confirmed.
    using SettingsDialogCall
        = std::function<qint32(QWidget *owner, qint16 keta, qint16 &zeroMode, qint16 &shift, qint16 &fillZero)>;

    // Defaults of a new field (also what an absent property store key reads as).
    static constexpr quint32 kDefaultBaseForeColor = 0x969696;
    static constexpr quint32 kDefaultDegitForeColor = 0x72D2F8;
    static constexpr quint32 kDefaultBackColor = 0x808080;
    static constexpr qint16 kDefaultKeta = 4;

    explicit SegmentDisplay(QWidget *parent = nullptr);

    // Colours are 0x00BBGGRR.
    bool UserSet() const { return m_userSet; }
    void setUserSet(bool userSet);
    quint32 BaseForeColor() const { return m_baseForeColor; }
    void setBaseForeColor(quint32 color);
    quint32 DegitForeColor() const { return m_degitForeColor; }
    void setDegitForeColor(quint32 color);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);

    // Stored as min(fillZero, Keta); no redraw.
    qint16 FillZero() const { return m_fillZero; }
    void setFillZero(qint16 fillZero);
    // 4 or more is stored as 0; no redraw.
    qint16 ZeroMode() const { return m_zeroMode; }
    void setZeroMode(qint16 zeroMode);
    // Limited to 0 .. Keta - 1; no redraw.
    qint16 Shift() const { return m_shift; }
    void setShift(qint16 shift);
    // 1..15, anything else becomes 4; resizes and redraws.
    qint16 Keta() const { return m_keta; }
    void setKeta(qint16 keta);
    // 0..3, anything else becomes 0; resizes and redraws.
    qint16 DegitSize() const { return m_degitSize; }
    void setDegitSize(qint16 degitSize);
    // 1 = face B, 2 = face C, any other = face A; stored unchecked.
    qint16 DegitStyle() const { return m_degitStyle; }
    void setDegitStyle(qint16 degitStyle);
    // Exactly as last set.
    SegmentValue Value() const { return m_value; }
    void setValue(const SegmentValue &value);

    // Chosen once at creation: extra pixels after every position, and bold
    // (one pixel thicker) segments.
    qint32 CharExtra() const { return m_charExtra; }
    bool GlyphBold() const { return m_glyphBold; }

    // The native handle of the field's own window (creates it if need be).
    WId hwnd() { return winId(); }

    // Opens the digit settings dialog for this field, takes its three values
    // back as they come (unlimited, whatever the result), redraws and returns
    // the dialog's result.
    qint32 ShowSetDlg();
    // Shows every segment of every position lit (true) or nothing (false),
    // regardless of the field's own rules, which stay in force afterwards.
    void resetSegments(bool lit);

    // The dialog ShowSetDlg opens, given by the window that owns the field;
    // without one ShowSetDlg shows nothing and returns 0.
    void setSettingsDialogCall(SettingsDialogCall call);

    // Restores the fields as stored: no limits, no resize, no redraw.
    void ReadProperties(const PropertyBag &bag);
    // Writes every key, in a fixed order.
    void WriteProperties(PropertyBag &bag) const;

    // What the last redraw lights, right-aligned: its last character sits in
    // the rightmost position.
    QString shownText() const { return m_drawn.lit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Pictures shared with the other fields of the panel (not owned; null:
    // the field draws itself each time).
    void setPaintCache(SegmentPaintCache *cache) { m_paintCache = cache; }

signals:
    // A property changed through its setter, so the container saves it.
    void propertyChanged(const QString &name);
    // The user double-clicked the field; the field itself does nothing more.
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    using Drawn = SegmentPaintCache::Shown;

    void DrawDigits(const SegmentValue &v);
    void paintField(QPainter &painter);
    void resizeToTable();
    const SegmentGlyph &glyphFor(SegmentFace face, qint16 sizeClass);

    bool m_userSet = true;
    quint32 m_baseForeColor = kDefaultBaseForeColor;
    quint32 m_degitForeColor = kDefaultDegitForeColor;
    qint16 m_fillZero = 0;
    qint16 m_zeroMode = 0;
    qint16 m_shift = 0;
    qint16 m_keta = 0;
    qint16 m_degitSize = 0;
    qint16 m_degitStyle = 0;
    SegmentValue m_value;
    quint32 m_backColor = kDefaultBackColor;
    qint32 m_charExtra = 0;
    bool m_glyphBold = true;

    Drawn m_drawn;
    SegmentGlyph m_glyph;
    SegmentFace m_glyphFace = SegmentFace::A;
    qint16 m_glyphSizeClass = -1;
    SettingsDialogCall m_settingsDialog;
    SegmentPaintCache *m_paintCache = nullptr;
};

} // namespace yoruka::widgets
