#pragma once
// The fixture with the years that year end works on: for parish 1 a fund of each year from 2005
// to 2009 with donations, transactions on the last moment of each year and the first of the
// next, and retired parishioners whose giving ended at different times. On the test server
// (TestEngine) the same rows, in a database of the private cluster.
#include "Fixture.h"
#include "PgCluster.h"
#include "TestEngine.h"
#include "TestEnv.h"

#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/ServerArchive.h"
#include "data/SideConnection.h"
#include "data/Sql.h"
#include "yearend/logic/ArchivePath.h"

#include <QFile>
#include <QUuid>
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

// Where a test reads a year end's books: a file by its path; on the test server a database's
// live tables by its name, or one of its archives as "NAME/archive_YYYY".
class Books {
public:
    explicit Books(const QString &place, bool readOnly = true, const QString &user = QLatin1String(PgCluster::Admin))
    {
        if (!TestEngine::onServer()) {
            m_file = std::make_unique<SideConnection>(place, readOnly);
            return;
        }
        m_name = "books-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const qsizetype slash = place.indexOf('/');
        QSqlDatabase d = PgCluster::shared().connect(m_name, place.left(slash), user);
        if (!d.open())
            throw DbError("test: cannot open " + place);
        if (slash > 0)
            Sql(d, "SELECT set_config('search_path', :s, false)").bind(":s", place.mid(slash + 1)).exec();
    }
    ~Books()
    {
        if (m_name.isEmpty())
            return;
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Books(const Books &) = delete;
    Books &operator=(const Books &) = delete;
    QSqlDatabase db() const { return m_file ? m_file->db() : QSqlDatabase::database(m_name, false); }

private:
    std::unique_ptr<SideConnection> m_file;
    QString m_name;
};

// The archive of a year beside the current books: the file named after the current file, or
// the server's schema of the year.
inline QString archivePlace(const QString &current, int year)
{
    return TestEngine::onServer() ? current + "/" + ServerArchive::schemaOf(year) : ArchivePath::of(current, year);
}

// Whether the archive is there at all.
inline bool exists(const QString &place)
{
    if (!TestEngine::onServer())
        return QFile::exists(place);
    const qsizetype slash = place.indexOf('/');
    Books live(place.left(slash));
    return !Sql(live.db(), "SELECT to_regnamespace(:s)").bind(":s", place.mid(slash + 1)).scalar().isNull();
}

inline void addTo(const QSqlDatabase &db)
{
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

// A new file at path; on the test server a new database, copied from one built once, whose name
// is given.
inline QString build(const QString &path)
{
    if (TestEngine::onServer()) {
        static const QString built = [] {
            const QString name = Fixture::buildOnServer();
            addTo(Books(name, false).db());
            return name;
        }();
        return PgCluster::shared().newDatabase(built);
    }
    Fixture::build(path);
    addTo(Books(path, false).db());
    return path;
}

// Whose rows year end moves: every parish of a file; on the server the one parish that year-ends.
inline QString yearEndingRows() { return TestEngine::onServer() ? " WHERE ParishID = 1" : ""; }

// The accounting years of the funds, and of the transactions, that a file holds.
inline QSet<int> fundYears(const QString &path)
{
    Books c(path);
    Sql q(c.db(), "SELECT DISTINCT AccountPeriod FROM Funds" + yearEndingRows());
    q.exec();
    QSet<int> years;
    while (q.next())
        years << q.value(0).toInt();
    return years;
}

inline QSet<int> transactionYears(const QString &path)
{
    Books c(path);
    Sql q(c.db(), "SELECT DISTINCT " + Dialect::yearOf(c.db(), "TransactionDate") + " FROM \"Transaction\"" + yearEndingRows());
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
    env->dbPath = build(env->path("Parish.mdb"));
    env->writeInstallSettings(Fixture::Parish);
    if (TestEngine::onServer()) {
        env->settings.createKey(SettingsStore::DataSourceKey);
        env->settings.setServerAddress(PgCluster::shared().address(env->dbPath));
    } else {
        env->pointDataSourceAt(env->dbPath);
    }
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

// What the books hold, to tell whether anything changed: the file's bytes, or on the test server
// every row of every table of the live tables.
inline QByteArray state(const QString &place)
{
    if (!TestEngine::onServer())
        return bytes(place);
    Books c(place);
    QByteArray rows;
    for (const QString &table : Dialect::tablesOf(c.db()))
        rows += table.toUtf8() + ": "
                + Sql(c.db(), "SELECT string_agg(r::text, '|' ORDER BY r::text) FROM " + Dialect::quotedName(table) + " r")
                      .scalar()
                      .toByteArray()
                + "\n";
    return rows;
}

} // namespace OldYears
