#pragma once
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

// An amount in euro, held as whole cents so that sums never drift. The file keeps amounts as REAL:
// the stores convert with fromDouble and toDouble, nothing else sees a double.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents)
    {
        Money m;
        m.m_cents = cents;
        return m;
    }
    // To the nearest cent, half a cent away from zero, judged on the decimal the double stands for
    // (12.505 gives 12.51, though its binary value lies just below).
    static Money fromDouble(double euro);

    constexpr qint64 cents() const { return m_cents; }
    // The nearest double to the amount, as the file stores it.
    double toDouble() const { return double(m_cents) / 100; }

    QString euro() const;  // "€1234.56"
    QString plain() const; // "1234.56"
    // numerator/denominator of the amount (denominator above 0), to the cent, half a cent away
    // from zero: a quarter is part(1, 4).
    Money part(qint64 numerator, qint64 denominator) const;
    // The whole-number view: nearest whole euro, halves to even (0.5 gives 0, 1.5 gives 2).
    qint64 whole() const;

    // Accepts "12", "12.5", "€12.50" (cents beyond the second decimal round half away from zero);
    // empty, a comma (cents or thousands?), exponents, amounts from MaxAmount up or anything else
    // gives nothing.
    static std::optional<Money> parse(const QString &text);
    // Why parse() gives nothing for a text.
    enum class Refusal { NotANumber, Comma, TooLarge };
    static Refusal refusal(const QString &text);
    // Larger amounts are refused as typing errors: no parish books a thousand million euro at once.
    static const Money MaxAmount;

    constexpr Money operator-() const { return fromCents(-m_cents); }
    constexpr Money &operator+=(Money other)
    {
        m_cents += other.m_cents;
        return *this;
    }
    constexpr Money &operator-=(Money other)
    {
        m_cents -= other.m_cents;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    qint64 m_cents = 0;
};

inline constexpr Money Money::MaxAmount = Money::fromCents(100'000'000'000);
