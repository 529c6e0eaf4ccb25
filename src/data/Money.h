#pragma once
#include <QString>
#include <optional>

// Amounts are euro as doubles; these are the only ways they become text and back.
namespace Money {

// Larger amounts are refused as typing errors: no parish books a thousand million euro at once.
constexpr double MaxAmount = 1e9;

QString euro(double amount);   // "€1234.56"
QString plain(double amount);  // "1234.56"
// Accepts "12", "12.5", "€12.50"; empty, a comma (cents or thousands?), exponents, amounts from
// MaxAmount up or anything else gives nothing.
std::optional<double> parse(const QString &text);
// Why parse() gives nothing for a text.
enum class Refusal { NotANumber, Comma, TooLarge };
Refusal refusal(const QString &text);
// The amount to the nearest cent: sums of amounts in cents drift below the cent in floating point.
double toCent(double amount);
// The whole-number view of an amount: nearest whole number, halves to even.
long long whole(double amount);

} // namespace Money
