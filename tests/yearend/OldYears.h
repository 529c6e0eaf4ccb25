#pragma once
// The fixture with the years that year end works on: for parish 1 a fund of each year from 2005
// to 2009 with donations, transactions on the last moment of each year and the first of the
// next, and retired parishioners whose giving ended at different times.
#include "Fixture.h"
#include "TestEnv.h"

#include "data/DateCodec.h"
#include "data/SideConnection.h"
#include "data/Sql.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QSet>
#include <memory>

namespace OldYears {

constexpr int First = 2005;
constexpr int Last = 2009;

// Retired parishioners of parish 1 added here (the fixture's own EnvRetired never gave).
inline int EnvLastGave2006 = 0;  // last donation 30/12/2006
inline int EnvGave2007 = 0;      // a donation dated 02/01/2007 to the 2006 fund, and one to 2007
inline int EnvFortyCents = 0;    // 0.25 + 0.15 to the 2007 fund

inline int fundOf(const QSqlDatabase &db, int year)
{
    return Sql(db, "SELECT FundID FROM Funds WHERE ParishID = 1 AND AccountPeriod = :y AND Name = 'Offertory'")
        .bind(":y", year)
        .scalar()
        .toInt();
}

inline void build(const QString &path)
{
    Fixture::build(path);
    SideConnection c(path, false);
    const QSqlDatabase db = c.db();
    const auto day = [](int y, int m, int d) { return DateCodec::toDb(QDate(y, m, d)); };
    const QString fund = "INSERT INTO Funds (Name, SubName, ParishID, AccountPeriod, AccountID, ShowOnRpt, AggrOnRpt,"
                         " Active) VALUES ('Offertory', '', ?, ?, ?, 1, 0, 1)";
    const QString gift = "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)";
    const QString tx = "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                       " TransactionDate) VALUES (?, ?, 0, -2, ?, ?, '', ?)";
    for (int y = First; y <= Last; ++y) {
        const int f = Fixture::insert(db, fund, {Fixture::Parish, y, Fixture::AccParish});
        Fixture::insert(db, gift, {Fixture::Parish, f, Fixture::EnvSean, day(y, 3, 1), 10.0 + y % 10});
        Fixture::insert(db, gift, {Fixture::Parish, f, Fixture::EnvAine, day(y, 6, 1), 5.0});
        Fixture::insert(db, tx, {Fixture::Parish, Fixture::AccParish, "Late " + QString::number(y), 1.0 * y,
                                 DateCodec::toDb(QDateTime(QDate(y, 12, 31), QTime(23, 59)))});
        Fixture::insert(db, tx, {Fixture::Parish, Fixture::AccParish, "Early " + QString::number(y + 1), 2.0,
                                 day(y + 1, 1, 1)});
    }
    const int other = Fixture::insert(db, fund, {Fixture::OtherParish, 2006, Fixture::AccOther});
    Fixture::insert(db, gift, {Fixture::OtherParish, other, Fixture::EnvOtherParish, day(2006, 5, 1), 7.0});
    const QString person = "INSERT INTO Parishioner (ParishID, FirstName, LastName, Active, PAYE, Region)"
                           " VALUES (?, ?, ?, 0, 0, 1)";
    EnvLastGave2006 = Fixture::insert(db, person, {Fixture::Parish, "Brendan", "Doyle"});
    EnvGave2007 = Fixture::insert(db, person, {Fixture::Parish, "Kate", "Nolan"});
    EnvFortyCents = Fixture::insert(db, person, {Fixture::Parish, "Liam", "Quinn"});
    Fixture::insert(db, gift, {Fixture::Parish, fundOf(db, 2006), EnvLastGave2006, day(2006, 12, 30), 20.0});
    Fixture::insert(db, gift, {Fixture::Parish, fundOf(db, 2006), EnvGave2007, day(2007, 1, 2), 20.0});
    Fixture::insert(db, gift, {Fixture::Parish, fundOf(db, 2007), EnvGave2007, day(2007, 2, 4), 3.0});
    Fixture::insert(db, gift, {Fixture::Parish, fundOf(db, 2007), EnvFortyCents, day(2007, 3, 4), 0.25});
    Fixture::insert(db, gift, {Fixture::Parish, fundOf(db, 2007), EnvFortyCents, day(2007, 3, 11), 0.15});
}

// The accounting years of the funds, and of the transactions, that a file holds.
inline QSet<int> fundYears(const QString &path)
{
    SideConnection c(path, true);
    Sql q(c.db(), "SELECT DISTINCT AccountPeriod FROM Funds");
    q.exec();
    QSet<int> years;
    while (q.next())
        years << q.value(0).toInt();
    return years;
}

inline QSet<int> transactionYears(const QString &path)
{
    SideConnection c(path, true);
    Sql q(c.db(), "SELECT DISTINCT substr(TransactionDate, 1, 4) FROM \"Transaction\"");
    q.exec();
    QSet<int> years;
    while (q.next())
        years << q.value(0).toInt();
    return years;
}

// The old-years database as the current file, on parish 1, in the given accounting year.
inline std::unique_ptr<TestEnv> environment(int period)
{
    auto env = std::make_unique<TestEnv>(TestEnv::Start::EmptySettings);
    env->dbPath = env->path("Parish.mdb");
    build(env->dbPath);
    env->writeInstallSettings(Fixture::Parish);
    env->pointDataSourceAt(env->dbPath);
    env->data.open();
    env->session.CurrentParishID = Fixture::Parish;
    env->session.CurrentAccountPeriod = period;
    env->session.SetupIncomplete = false;
    return env;
}

// Every index of the file with the statement that made it.
inline QStringList indexes(const QString &path)
{
    SideConnection c(path, true);
    Sql q(c.db(), "SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'index' ORDER BY name");
    q.exec();
    QStringList made;
    while (q.next())
        made << q.value(0).toString();
    return made;
}

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace OldYears
