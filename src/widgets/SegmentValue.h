#pragma once
// The value of a digit field: a number (integer or real) or a text, kept
// exactly as it was given. The field formats it only when it draws, so the
// getter hands back the text "0012" as "0012" and the real 2.5 as 2.5.

#include <QString>
#include <QVariant>

#include <concepts>
#include <optional>

namespace yoruka::widgets {

class SegmentValue
{
public:
    enum class Kind { Integer, Real, Text };

    // The 16-bit integer 0, the value of a new field.
    SegmentValue() = default;

    // Any integer type; flags and characters are no numbers for a digit field.
    template<std::integral T>
    requires(
        !std::same_as<
            T,
            bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        SegmentValue(T integer)
        : m_kind(Kind::Integer), m_integer(qint64(integer))
    {}

    template<std::floating_point T>
    SegmentValue(T real) : m_kind(Kind::Real), m_real(double(real))
    {}

    SegmentValue(const QString &text) : m_kind(Kind::Text), m_text(text) {}
    SegmentValue(const char *text) : m_kind(Kind::Text), m_text(QString::fromUtf8(text)) {}
    SegmentValue(bool) = delete;

    Kind kind() const { return m_kind; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isNumber() const { return m_kind != Kind::Text; }

    qint64 integer() const { return m_integer; }   // meaningful for Kind::Integer
    double real() const { return m_real; }         // meaningful for Kind::Real
    const QString &text() const { return m_text; } // meaningful for Kind::Text

    // The plain decimal form of a number, or the text itself.
    QString toText() const;

    // The number the value stands for: the number itself, or a text that reads
    // as a number (blanks around it allowed). Empty for any other text.
    std::optional<double> toNumber() const;

    // For property stores: an integer goes as qlonglong, a real as double, a
    // text as QString; fromVariant takes those back (other numeric types are
    // read as integers or reals, anything else as its text).
    QVariant toVariant() const;
    static SegmentValue fromVariant(const QVariant &variant);

    // Same kind and same content: the integer 5 is not the text "5".
    bool operator==(const SegmentValue &other) const;

private:
    Kind m_kind = Kind::Integer;
    qint64 m_integer = 0;
    double m_real = 0.0;
    QString m_text;
};

// Reads a text as a decimal number: optional blanks, an optional sign, digits
// with at most one decimal point, an optional exponent, optional blanks.
std::optional<double> readDecimalNumber(const QString &text);

// The plain decimal text of a real: no exponent for whole numbers below 1e15,
// otherwise up to 15 significant digits.
QString realToText(double real);

} // namespace yoruka::widgets
