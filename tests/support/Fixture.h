#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A small database built in code: three parishes, and for parish 1 regions, parishioners
// (one retired, one PAYE), accounts, funds of two years in all three statement styles, and
// donations; parish 2 has rows of its own so filters can be seen to hold.
namespace Fixture {

constexpr int Year = 2026;          // the fixture's current accounting year
constexpr int PreviousYear = 2025;

constexpr int Parish = 1;           // "St. Brigid's, Kilmore"
constexpr int OtherParish = 2;      // "Holy Cross, Ballyduff"
constexpr int EmptyParish = 3;      // "Our Lady of Knock, Ardmore": no rows anywhere

// Parish 1 regions
constexpr int RegionVillage = 1;    // "Kilmore Village"
constexpr int RegionRoad = 2;       // "Ballinacurra Road"
constexpr int RegionOther = 3;      // parish 2: "Church Lane"

// Envelopes
constexpr int EnvSean = 1;          // Seán Ó Briain, parish 1, region 1, with Máire as second donor
constexpr int EnvAine = 2;          // Áine O'Connor, parish 1, region 2
constexpr int EnvRetired = 3;       // Patrick Murphy, parish 1, retired
constexpr int EnvPaye = 4;          // Mary Kelly, parish 1, PAYE, RSI "1234567T"
constexpr int EnvOtherParish = 5;   // John Walsh, parish 2
constexpr int EnvRetiredOther = 6;  // Nora Byrne, parish 2, retired

// Accounts
constexpr int AccParish = 1;        // "Parish Current Account", parish-maintained
constexpr int AccDiocesan = 2;      // "Diocesan Account", diocesan
constexpr int AccRetired = 3;       // "Old Building Fund Account", retired
constexpr int AccOther = 4;         // parish 2 "Holy Cross Account"

// Funds of parish 1, Year
constexpr int FundOffertory = 1;    // "Weekly Offertory": itemised, AccParish
constexpr int FundChristmas = 2;    // "Christmas Dues": aggregated, AccParish
constexpr int FundDiocesan = 3;     // "Diocesan Collection": not shown, AccDiocesan
constexpr int FundRetired = 4;      // "Roof Appeal": retired, itemised
// Funds of parish 1, PreviousYear
constexpr int FundOffertoryPrev = 5;  // "Weekly Offertory"
constexpr int FundChristmasPrev = 6;  // "Christmas Dues"
// Parish 2, Year
constexpr int FundOther = 7;        // "Weekly Offertory" of Holy Cross

// Writes the fixture database to a new file at path.
void build(const QString &path);
// The fixture on the test program's private server (see TestEngine): a new database, copied from
// one built once per program; gives its name.
QString buildOnServer();

// Runs the statements on the file at path (on the server: the database of that name), on a
// connection of their own.
void alter(const QString &path, const QStringList &statements);

// Overwrites the first page of the table's rows in the file with junk, as a failing disk would.
void damage(const QString &path, const QString &table);

// Kept out of build(), so the register's own tests see the rows they know: a third region of
// parish 1 whose name has an apostrophe and a fada, with two active parishioners in it, one who
// gave this year and one whose only gift to this year's funds is a zero.
constexpr int RegionQuay = 4;       // "Cé an Phobail, St. Anne's Quay"
constexpr int EnvQuay = 7;          // Siobhán D'Arcy: €8.00 to this year's offertory
constexpr int EnvZeroGift = 8;      // Peadar Ó Sé: €0.00 this year, €6.00 the year before
void addQuay(const QSqlDatabase &db);

// Runs one INSERT with positional values; gives the number the database assigned.
int insert(const QSqlDatabase &db, const QString &statement, const QVariantList &values);

} // namespace Fixture
