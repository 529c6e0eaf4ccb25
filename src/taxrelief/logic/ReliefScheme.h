#pragma once
#include "data/Money.h"

#include <QString>

// The Charitable Donation Scheme as the parish claims it: every figure of the scheme is here,
// named, so a change of rate or threshold is one line.
namespace ReliefScheme {

// The first tax year in which the body claims for its donors.
constexpr int FirstTaxYear = 2013;
// A donor qualifies in a tax year when the year's gifts come to this or more.
inline constexpr Money Threshold = Money::fromCents(250'00);
// Relief stops at this much of one donor's gifts in one year.
inline constexpr Money Cap = Money::fromCents(1'000'000'00);
// The gifts are the net part of a grossed-up amount: refund = total x 31/69, gross = total / 0.69.
constexpr int RefundRate = 31;
constexpr int NetRate = 69;
// An enduring certificate covers its first tax year and this many following.
constexpr int EnduringFollowingYears = 4;
// A claim goes in within this many years of the end of its tax year.
constexpr int ClaimYears = 4;

enum class CertType { Chy3, Chy4 };
QString typeName(CertType type);  // "CHY3", "CHY4"

// The last tax year a certificate first used for firstYear covers.
int lastYear(CertType type, int firstYear);
// The last calendar year in which a claim for the tax year can go in.
int lastClaimYear(int taxYear);

bool qualifies(Money yearTotal);
// The part of the year's total that relief is claimed on.
Money claimable(Money yearTotal);
// Each rounded to the cent, halves away from zero.
Money refund(Money total);
Money gross(Money total);

// A PPS number as kept: capitals, spaces dropped.
QString normalPps(const QString &text);
// Seven digits, the check letter, and optionally a second letter: A or H (counted in the check)
// or the older W, T or X (not counted).
bool validPps(const QString &normal);

// The cap as people say it: "€1,000,000".
QString capText();

} // namespace ReliefScheme
