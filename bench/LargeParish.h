#pragma once
#include <QDate>
#include <QString>

// The database of a large parish for the benchmarks, made once per run by the demo generator:
// 5,000 households, about 250,000 envelopes a year, five accounting years ending in LastYear.
namespace LargeParish {

constexpr int Parish = 1;
constexpr int Parishioners = 5000;
constexpr int Years = 5;
constexpr int EnvelopesPerYear = 250000;
constexpr int LastYear = 2026;

// The path of the generated file; it lives until the program ends.
QString file();

} // namespace LargeParish
