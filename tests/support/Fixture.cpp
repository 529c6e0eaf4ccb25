#include "Fixture.h"

#include "data/DateCodec.h"
#include "data/DbError.h"
#include "data/Dialect.h"
#include "data/Schema.h"
#include "data/ServerSecurity.h"
#include "PgCluster.h"
#include "TestEngine.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QFile>
#include <QSqlDatabase>
#include <QUuid>
#include <QVariantList>

namespace Fixture {

namespace {

void fill(QSqlDatabase &db)
{
    for (const auto &p : QList<QVariantList>{{1, "St. Brigid's, Kilmore"},
                                              {2, "Holy Cross, Ballyduff"},
                                              {3, "Our Lady of Knock, Ardmore"}})
        insert(db, "INSERT INTO Parishes (ParishID, ParishName) VALUES (?, ?)", p);
    for (const char *c : {"Heating", "Insurance", "Repairs", "Stationery"})
        insert(db, "INSERT INTO ExpCat (ExpCatName) VALUES (?)", {c});
    for (const auto &r : QList<QVariantList>{{1, Parish, "Kilmore Village"},
                                              {2, Parish, "Ballinacurra Road"},
                                              {3, OtherParish, "Church Lane"}})
        insert(db, "INSERT INTO ParishSubregion (RegionID, ParishID, RegionName) VALUES (?, ?, ?)", r);

    const QString person = "INSERT INTO Parishioner (EnvNo, ParishID, FirstName, LastName, SecondaryFirstName,"
                           " SecondaryLastName, Addr1, Addr2, Addr3, Region, Active, PAYE, RSINum, Notes)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    insert(db, person, {EnvSean, Parish, "Seán", "Ó Briain", "Máire", "Ó Briain", "12 Main Street", "Kilmore",
                        "Co. Wexford", RegionVillage, 1, 0, "", ""});
    insert(db, person, {EnvAine, Parish, "Áine", "O'Connor", "", "", "3 Ballinacurra Road", "Kilmore",
                        "Co. Wexford", RegionRoad, 1, 0, "", ""});
    insert(db, person, {EnvRetired, Parish, "Patrick", "Murphy", "", "", "The Old Mill", "Kilmore", "Co. Wexford",
                        RegionVillage, 0, 0, "", "Moved to Dublin"});
    insert(db, person, {EnvPaye, Parish, "Mary", "Kelly", "", "", "7 Church View", "Kilmore", "Co. Wexford",
                        RegionRoad, 1, 1, "1234567T", ""});
    insert(db, person, {EnvOtherParish, OtherParish, "John", "Walsh", "", "", "1 Bridge Street", "Ballyduff",
                        "Co. Kerry", RegionOther, 1, 0, "", ""});
    insert(db, person, {EnvRetiredOther, OtherParish, "Nora", "Byrne", "", "", "4 Quay Road", "Ballyduff",
                        "Co. Kerry", RegionOther, 0, 0, "", ""});

    const QString account = "INSERT INTO Accounts (AccountID, AccName, ParishID, Notes, ParishMaintained, Active,"
                            " InactivatedDate) VALUES (?, ?, ?, ?, ?, ?, ?)";
    insert(db, account, {AccParish, "Parish Current Account", Parish, "", 1, 1, QVariant()});
    insert(db, account, {AccDiocesan, "Diocesan Account", Parish, "", 0, 1, QVariant()});
    insert(db, account, {AccRetired, "Old Building Fund Account", Parish, "", 1, 0,
                         DateCodec::toDb(QDate(PreviousYear, 6, 30))});
    insert(db, account, {AccOther, "Holy Cross Account", OtherParish, "", 1, 1, QVariant()});

    const QString fund = "INSERT INTO Funds (FundID, Name, SubName, ParishID, AccountPeriod, AccountID,"
                         " CollectionDate, ShowOnRpt, AggrOnRpt, Active, InactivatedDate)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    insert(db, fund, {FundOffertory, "Weekly Offertory", "", Parish, Year, AccParish,
                      DateCodec::toDb(QDate(Year, 1, 4)), 1, 0, 1, QVariant()});
    insert(db, fund, {FundChristmas, "Christmas Dues", "", Parish, Year, AccParish,
                      DateCodec::toDb(QDate(Year, 12, 25)), 1, 1, 1, QVariant()});
    insert(db, fund, {FundDiocesan, "Diocesan Collection", "", Parish, Year, AccDiocesan,
                      DateCodec::toDb(QDate(Year, 3, 15)), 0, 0, 1, QVariant()});
    insert(db, fund, {FundRetired, "Roof Appeal", "", Parish, Year, AccParish,
                      DateCodec::toDb(QDate(Year, 2, 1)), 1, 0, 0, DateCodec::toDb(QDate(Year, 2, 20))});
    insert(db, fund, {FundOffertoryPrev, "Weekly Offertory", "", Parish, PreviousYear, AccParish,
                      DateCodec::toDb(QDate(PreviousYear, 1, 5)), 1, 0, 1, QVariant()});
    insert(db, fund, {FundChristmasPrev, "Christmas Dues", "", Parish, PreviousYear, AccParish,
                      DateCodec::toDb(QDate(PreviousYear, 12, 25)), 1, 1, 1, QVariant()});
    insert(db, fund, {FundOther, "Weekly Offertory", "", OtherParish, Year, AccOther,
                      DateCodec::toDb(QDate(Year, 1, 4)), 1, 0, 1, QVariant()});

    const QString gift = "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)";
    const auto day = [](int y, int m, int d) { return DateCodec::toDb(QDate(y, m, d)); };
    insert(db, gift, {Parish, FundOffertory, EnvSean, day(Year, 3, 1), 10.0});
    insert(db, gift, {Parish, FundOffertory, EnvAine, day(Year, 3, 1), 5.0});
    insert(db, gift, {Parish, FundOffertory, EnvPaye, day(Year, 3, 1), 20.0});
    insert(db, gift, {Parish, FundOffertory, EnvSean, day(Year, 3, 8), 10.0});
    insert(db, gift, {Parish, FundChristmas, EnvSean, day(Year, 12, 6), 50.0});
    insert(db, gift, {Parish, FundChristmas, EnvSean, day(Year, 12, 13), 25.0});
    insert(db, gift, {Parish, FundDiocesan, EnvAine, day(Year, 3, 15), 15.0});
    insert(db, gift, {Parish, FundOffertoryPrev, EnvSean, day(PreviousYear, 5, 4), 12.5});
    insert(db, gift, {Parish, FundChristmasPrev, EnvAine, day(PreviousYear, 12, 7), 40.0});
    insert(db, gift, {Parish, FundOffertory, -1, DateCodec::toDb(QDateTime(QDate(Year, 3, 2), QTime(10, 30))), 120.0});
    insert(db, gift, {OtherParish, FundOther, EnvOtherParish, day(Year, 3, 1), 30.0});

    const QString tx = "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                       " TransactionDate, ExpCatID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    insert(db, tx, {Parish, AccParish, 1, 0, "Weekly collection", 450.0, "", day(Year, 3, 2), QVariant()});
    insert(db, tx, {Parish, AccParish, 0, 7, "Kilmore Oil Ltd", 320.5, "Heating oil", day(Year, 2, 10), 1});
    insert(db, tx, {Parish, AccParish, 0, -1, "Insurance Ireland", 95.0, "", day(Year, 4, 1), 2});
    insert(db, tx, {Parish, AccParish, 0, 1234, "Hardware Store", 42.0, "", day(PreviousYear, 11, 5), 3});
    insert(db, tx, {OtherParish, AccOther, 1, 0, "Collection", 200.0, "", day(Year, 3, 2), QVariant()});
}

} // namespace

int insert(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    Sql q(db, statement);
    for (int i = 0; i < values.size(); ++i)
        q.query().bindValue(i, values[i]);
    q.exec();
    if (!Dialect::onServer(db))
        return q.lastInsertId().toInt();
    // The server's counters do not follow numbers given: they are moved past them, as the
    // file's automatic numbers would be.
    const int id = q.lastInsertId().toInt();
    Dialect::catchUpNumbers(db);
    return id;
}

void addQuay(const QSqlDatabase &db)
{
    insert(db, "INSERT INTO ParishSubregion (RegionID, ParishID, RegionName) VALUES (?, ?, ?)",
           {RegionQuay, Parish, "Cé an Phobail, St. Anne's Quay"});
    const QString person = "INSERT INTO Parishioner (EnvNo, ParishID, FirstName, LastName, Addr1, Addr2, Addr3,"
                           " Region, Active) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)";
    insert(db, person, {EnvQuay, Parish, "Siobhán", "D'Arcy", "2 The Quay", "", "", RegionQuay});
    insert(db, person, {EnvZeroGift, Parish, "Peadar", "Ó Sé", "5 The Quay", "Kilmore", "", RegionQuay});
    const QString gift = "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)";
    insert(db, gift, {Parish, FundOffertory, EnvQuay, DateCodec::toDb(QDate(Year, 4, 5)), 8.0});
    insert(db, gift, {Parish, FundOffertory, EnvZeroGift, DateCodec::toDb(QDate(Year, 4, 5)), 0.0});
    insert(db, gift, {Parish, FundOffertoryPrev, EnvZeroGift, DateCodec::toDb(QDate(PreviousYear, 4, 6)), 6.0});
}

// Runs body on the file at path, or (onServer) on the test server's database of that name.
template <typename Body>
void onFile(const QString &path, Body body, bool onServer = TestEngine::onServer())
{
    const QString name = "fixture-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db;
        if (onServer) {
            db = PgCluster::shared().connect(name, path);
        } else {
            db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(path);
        }
        if (!db.open())
            throw DbError("fixture: cannot open " + path);
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void build(const QString &path)
{
    TTBDataMod::createDatabaseFile(path);
    onFile(path, [](QSqlDatabase &db) {
        SqlTransaction tx(db);
        fill(db);
        tx.commit();
    });
}

QString buildOnServer()
{
    static const QString built = [] {
        const QString name = PgCluster::shared().newDatabase();
        onFile(name, [](QSqlDatabase &db) {
            Schema::create(db);
            ServerSecurity::secure(db);
            // Outside a transaction: a number asked of a table given its numbers fails harmlessly.
            fill(db);
            Dialect::catchUpNumbers(db);
        }, true);
        return name;
    }();
    return PgCluster::shared().newDatabase(built);
}

void alter(const QString &path, const QStringList &statements)
{
    onFile(path, [&](QSqlDatabase &db) {
        // Written for the file; the server takes them as its schema's steps are taken.
        for (const QString &s : statements)
            Sql(db, Dialect::onServer(db) ? Dialect::serverStatement(s) : s).exec();
    });
}

void damage(const QString &path, const QString &table)
{
    qint64 offset = 0;
    int pageSize = 0;
    onFile(path, [&](QSqlDatabase &db) {
        pageSize = Sql(db, "PRAGMA page_size").scalar().toInt();
        const int root = Sql(db, "SELECT rootpage FROM sqlite_master WHERE name = :t").bind(":t", table).scalar().toInt();
        offset = qint64(root - 1) * pageSize;
    });
    QFile f(path);
    if (offset <= 0 || !f.open(QIODevice::ReadWrite) || !f.seek(offset) || f.write(QByteArray(pageSize, '\xff')) != pageSize)
        throw DbError("fixture: cannot damage " + path);
}

} // namespace Fixture
