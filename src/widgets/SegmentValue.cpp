/*
 * Converts a digit field's value to text, to a number and to and from QVariant, each time by a
 * switch on its kind. Texts become numbers only through readDecimalNumber, which checks the whole
 * spelling before it converts.
 */
#include "widgets/SegmentValue.h"

#include <cmath>

namespace yoruka::widgets {

std::optional<double> readDecimalNumber(const QString &text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // isDigit is also true for digits of other scripts; the limit of 128 leaves only 0 to 9.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    // A well-formed text can still be out of range: "1e999" gives no number.
    const double value = s.toDouble(&ok); // QString::toDouble reads the C locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Whole numbers go through qint64, so -0.0 reads "0"; the 15 digits hide binary rounding, so 0.1 +
// 0.2 reads "0.3".
QString realToText(double real)
{
    if (std::isfinite(real) && real == std::trunc(real) && std::fabs(real) < 1e15)
        return QString::number(qint64(real));
    return QString::number(real, 'g', 15);
}

QString SegmentValue::toText() const
{
    switch (m_kind) {
    case Kind::Integer:
        return QString::number(m_integer);
    case Kind::Real:
        return realToText(m_real);
    case Kind::Text:
        break;
    }
    return m_text;
}

// An integer beyond 2^53 may be rounded here, as a double cannot hold each of them.
std::optional<double> SegmentValue::toNumber() const
{
    switch (m_kind) {
    case Kind::Integer:
        return double(m_integer);
    case Kind::Real:
        return m_real;
    case Kind::Text:
        break;
    }
    return readDecimalNumber(m_text);
}

QVariant SegmentValue::toVariant() const
{
    switch (m_kind) {
    case Kind::Integer:
        return QVariant(qlonglong(m_integer));
    case Kind::Real:
        return QVariant(m_real);
    case Kind::Text:
        break;
    }
    return QVariant(m_text);
}

// A bool falls to the default and becomes the text "true" or "false"; an invalid variant becomes
// the empty text.
SegmentValue SegmentValue::fromVariant(const QVariant &variant)
{
    switch (variant.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return SegmentValue(variant.toLongLong());
    case QMetaType::ULongLong:
        return SegmentValue(qint64(variant.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return SegmentValue(variant.toDouble());
    default:
        break;
    }
    return SegmentValue(variant.toString());
}

bool SegmentValue::operator==(const SegmentValue &other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Integer:
        return m_integer == other.m_integer;
    case Kind::Real:
        // NaN is unequal to itself by the language's rule; the second test lets a NaN value equal
        // its own copy.
        return m_real == other.m_real || (std::isnan(m_real) && std::isnan(other.m_real));
    case Kind::Text:
        break;
    }
    return m_text == other.m_text;
}

} // namespace yoruka::widgets
