#pragma once
#include <QDate>
#include <QString>

// The databases of a large parish for the benchmarks, made by the demo generator once per build
// (kept in the build folder until the generator changes) and copied for each run, so that what a
// benchmark stores never reaches the next one.
namespace LargeParish {

constexpr int Parish = 1;
constexpr int LastYear = 2026;

struct Size {
    int parishioners;
    int years;            // accounting years, ending in LastYear
    int envelopesPerYear;
};

// 5,000 households, about 250,000 envelopes a year, five accounting years.
constexpr Size Large{5000, 5, 250000};
// A register of 25,000 parishioners with a year of light giving, for the screens that list it.
constexpr Size LargeRegister{25000, 1, 25000};

// The tax refund's year: 25,000 parishioners giving over five accounting years.
constexpr Size TaxRefund{25000, 5, 250000};

// The size a benchmark that compares sizes runs at: with TITHEBOOK_BENCH_PARISHIONERS set (5000,
// 10000, 25000, ...) that many parishioners giving over five accounting years by the households'
// own habits (about 33 envelopes a household a year); unset, the size the benchmark names.
Size chosen(const Size &otherwise);

// The generated file itself, made when it is missing, for a benchmark that copies it as it needs
// and never opens it: a large parish takes a gigabyte.
QString original(const Size &size);

// The path of this run's copy of a database of that size; it lives until the program ends.
QString file(const Size &size = Large);

} // namespace LargeParish
