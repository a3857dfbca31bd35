#include "widgets/SegmentDisplay.h"

#include "color/BgrColor.h"
#include "widgets/SegmentPainter.h"
#include "widgets/SegmentSizeTable.h"
#include "widgets/SegmentText.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace yoruka::widgets {

namespace {

// Values other than 1 to 3 draw and size as class 0.
qint16 sizeClassOf(qint16 degitSize)
{
    return (degitSize >= 1 && degitSize <= 3) ? degitSize : 0;
}

} // namespace

SegmentDisplay::SegmentDisplay(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This platform has no old-system glyph quirks: no extra spacing, bold segments.
    m_charExtra = 0;
    m_glyphBold = true;

    // The first drawing runs before any digit position exists: an empty surface.
    DrawDigits(SegmentValue(QStringLiteral("0")));

    // A new field takes the defaults without drawing them.
    m_keta = kDefaultKeta;
    resize(sizeHint());
}

void SegmentDisplay::setUserSet(bool userSet)
{
    m_userSet = userSet;
    emit propertyChanged(QStringLiteral("UserSet"));
}

void SegmentDisplay::setBaseForeColor(quint32 color)
{
    m_baseForeColor = color;
    emit propertyChanged(QStringLiteral("BaseForeColor"));
    DrawDigits(m_value);
}

void SegmentDisplay::setDegitForeColor(quint32 color)
{
    m_degitForeColor = color;
    emit propertyChanged(QStringLiteral("DegitForeColor"));
    DrawDigits(m_value);
}

void SegmentDisplay::setBackColor(quint32 color)
{
    m_backColor = color;
    emit propertyChanged(QStringLiteral("BackColor"));
    DrawDigits(m_value);
}

void SegmentDisplay::setFillZero(qint16 fillZero)
{
    m_fillZero = std::min(fillZero, m_keta);
    emit propertyChanged(QStringLiteral("FillZero"));
}

void SegmentDisplay::setZeroMode(qint16 zeroMode)
{
    m_zeroMode = zeroMode >= 4 ? qint16(0) : zeroMode;
    emit propertyChanged(QStringLiteral("ZeroMode"));
}

void SegmentDisplay::setShift(qint16 shift)
{
    // A restored Keta of 0 or less leaves no room: the shift becomes 0.
    m_shift = std::max<qint16>(0, std::min<qint16>(shift, qint16(m_keta - 1)));
    emit propertyChanged(QStringLiteral("Shift"));
}

void SegmentDisplay::setKeta(qint16 keta)
{
    // Limited before the notification, so a listener never sees an unusable count.
    m_keta = (keta >= 1 && keta <= 15) ? keta : kDefaultKeta;
    emit propertyChanged(QStringLiteral("Keta"));
    resizeToTable();
    DrawDigits(m_value);
}

void SegmentDisplay::setDegitSize(qint16 degitSize)
{
    m_degitSize = sizeClassOf(degitSize);
    emit propertyChanged(QStringLiteral("DegitSize"));
    resizeToTable();
    DrawDigits(m_value);
}

void SegmentDisplay::setDegitStyle(qint16 degitStyle)
{
    m_degitStyle = degitStyle;
    emit propertyChanged(QStringLiteral("DegitStyle"));
    DrawDigits(m_value);
}

void SegmentDisplay::setValue(const SegmentValue &value)
{
    m_value = value;
    emit propertyChanged(QStringLiteral("Value"));
    DrawDigits(m_value);
}

void SegmentDisplay::setSettingsDialogCall(SettingsDialogCall call)
{
    m_settingsDialog = std::move(call);
}

qint32 SegmentDisplay::ShowSetDlg()
{
    qint16 zeroMode = m_zeroMode;
    qint16 shift = m_shift;
    qint16 fillZero = m_fillZero;
    const qint32 result = m_settingsDialog ? m_settingsDialog(this, m_keta, zeroMode, shift, fillZero) : 0;
    // Taken back as the dialog left them: no limits, no notification.
    m_zeroMode = zeroMode;
    m_shift = shift;
    m_fillZero = fillZero;
    DrawDigits(m_value);
    return result;
}

void SegmentDisplay::resetSegments(bool lit)
{
    const qint16 shift = m_shift;
    const qint16 zeroMode = m_zeroMode;
    const qint16 fillZero = m_fillZero;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(lit ? SegmentValue(QString(std::max<qint16>(0, m_keta), u'8')) : SegmentValue(QString()));
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

void SegmentDisplay::ReadProperties(const PropertyBag &bag)
{
    auto i16 = [&](const char *key, qint16 def) { return qint16(bag.ReadProperty(QLatin1String(key), def).toInt()); };
    auto u32 = [&](const char *key, quint32 def) {
        return quint32(bag.ReadProperty(QLatin1String(key), def).toLongLong());
    };
    m_baseForeColor = u32("BaseForeColor", kDefaultBaseForeColor);
    m_degitForeColor = u32("DegitForeColor", kDefaultDegitForeColor);
    m_fillZero = i16("FillZero", 0);
    m_zeroMode = i16("ZeroMode", 0);
    m_shift = i16("Shift", 0);
    m_keta = i16("Keta", kDefaultKeta);
    m_degitSize = i16("DegitSize", 0);
    m_degitStyle = i16("DegitStyle", 0);
    m_value = SegmentValue::fromVariant(bag.ReadProperty(QStringLiteral("Value"), QVariant(qint16(0))));
    m_userSet = bag.ReadProperty(QStringLiteral("UserSet"), true).toBool();
    m_backColor = u32("BackColor", kDefaultBackColor);
}

void SegmentDisplay::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("BaseForeColor"), m_baseForeColor);
    bag.WriteProperty(QStringLiteral("DegitForeColor"), m_degitForeColor);
    bag.WriteProperty(QStringLiteral("FillZero"), m_fillZero);
    bag.WriteProperty(QStringLiteral("ZeroMode"), m_zeroMode);
    bag.WriteProperty(QStringLiteral("Shift"), m_shift);
    bag.WriteProperty(QStringLiteral("Keta"), m_keta);
    bag.WriteProperty(QStringLiteral("DegitSize"), m_degitSize);
    bag.WriteProperty(QStringLiteral("DegitStyle"), m_degitStyle);
    bag.WriteProperty(QStringLiteral("Value"), m_value.toVariant());
    bag.WriteProperty(QStringLiteral("UserSet"), m_userSet);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor);
}

QSize SegmentDisplay::sizeHint() const
{
    return degitFieldSize(std::max<qint16>(0, m_keta), sizeClassOf(m_degitSize));
}

void SegmentDisplay::resizeToTable()
{
    setFixedSize(degitFieldSize(m_keta, sizeClassOf(m_degitSize)));
}

void SegmentDisplay::DrawDigits(const SegmentValue &v)
{
    Drawn next;
    next.keta = std::max<qint16>(0, m_keta);
    next.sizeClass = sizeClassOf(m_degitSize);
    next.face = segmentFaceForStyle(m_degitStyle);
    next.baseForeColor = m_baseForeColor;
    next.degitForeColor = m_degitForeColor;
    next.backColor = m_backColor;
    next.lit = segmentVisibleText(v, SegmentRules{m_zeroMode, m_fillZero, m_shift, m_keta});
    if (next == m_drawn)
        return;
    m_drawn = next;
    update();
}

const SegmentGlyph &SegmentDisplay::glyphFor(SegmentFace face, qint16 sizeClass)
{
    if (face != m_glyphFace || sizeClass != m_glyphSizeClass) {
        const SegmentSizeClass c = degitSizeClass(sizeClass);
        m_glyph = makeSegmentGlyph(face, QSize(c.digitWidth(), c.height()), m_glyphBold);
        m_glyphFace = face;
        m_glyphSizeClass = sizeClass;
    }
    return m_glyph;
}

void SegmentDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto *surface = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    // Only a field drawn at one device pixel per pixel may copy the cache's
    // pictures; drawn scaled, its segments are drawn at the scale.
    if (m_paintCache && surface && surface->devType() == QInternal::Image && surface->devicePixelRatio() == 1.0
        && painter.deviceTransform().type() <= QTransform::TxTranslate) {
        const SegmentPaintCache::Key key{size(), static_cast<const QImage *>(surface)->format(), m_glyphBold,
                                         m_charExtra, m_drawn};
        painter.drawImage(0, 0, m_paintCache->picture(key, [this](QPainter &p) { paintField(p); }));
        return;
    }
    paintField(painter);
}

void SegmentDisplay::paintField(QPainter &painter)
{
    painter.fillRect(rect(), color::qColorFromBgr(m_drawn.backColor));
    if (m_drawn.keta == 0)
        return;
    const SegmentGlyph &glyph = glyphFor(m_drawn.face, m_drawn.sizeClass);
    const int advance = glyph.cell.width() + m_charExtra;
    // Only positions that reach into the surface are painted: a restored Keta
    // may far exceed the field's width.
    const int onSurface = (width() + advance - 1) / advance;

    // The unlit pattern runs from the left, the lit text ends at the right edge;
    // they meet because the field is exactly Keta positions wide.
    const int unlit = std::min<int>(m_drawn.keta, onSurface);
    paintSegmentText(painter, glyph, QString(unlit, u'8'), 0, 0, m_charExtra,
                     color::qColorFromBgr(m_drawn.baseForeColor));
    const QString lit = m_drawn.lit.right(onSurface + 1);
    const int litWidth = segmentTextWidth(glyph, int(lit.size()), m_charExtra);
    paintSegmentText(painter, glyph, lit, width() - litWidth, 0, m_charExtra,
                     color::qColorFromBgr(m_drawn.degitForeColor));
}

void SegmentDisplay::mousePressEvent(QMouseEvent *event)
{
    // A press on a cell belongs to the cell: it must not reach the panel
    // beneath, where a press starts dragging the window.
    event->accept();
}

void SegmentDisplay::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit DblClick();
}

} // namespace yoruka::widgets
