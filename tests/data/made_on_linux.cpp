// A database file made by the Linux build's tithebook-setup --demo (its path in
// $TITHEBOOK_LINUX_DATABASE) is read by this build: the same rows, the same stored forms of dates
// and amounts, as the same demo made here; and the program opens and reads it.
#include "TestEnv.h"

#include "install/Installation.h"
#include "data/Sql.h"
#include "data/SideConnection.h"

#include <QFile>
#include <QSqlRecord>
#include <QTest>

namespace {

// Every row of every table, each value with its stored type, in key order.
QStringList rows(const QString &file)
{
    const SideConnection side(file, true);
    QStringList tables;
    Sql t(side.db(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    t.exec();
    while (t.next())
        tables << t.value(0).toString();
    QStringList all;
    for (const QString &table : tables) {
        Sql r(side.db(), QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        r.exec();
        const int columns = r.query().record().count();
        while (r.next()) {
            QStringList values;
            for (int c = 0; c < columns; ++c) {
                const QVariant v = r.value(c);
                values << (v.isNull() ? QString("null") : QString("%1 %2").arg(v.typeName(), v.toString()));
            }
            all << table + ": " + values.join(" | ");
        }
    }
    return all;
}

} // namespace

class TestMadeOnLinux : public QObject {
    Q_OBJECT

private slots:
    void readsTheLinuxFile()
    {
        const QString made = qEnvironmentVariable("TITHEBOOK_LINUX_DATABASE");
        QVERIFY2(QFile::exists(made), qPrintable("no database file made on Linux at \"" + made + "\""));
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString copy = env.path("Linux.mdb");
        QVERIFY(QFile::copy(made, copy));
        QCOMPARE(TTBDataMod::checkDatabaseFile(copy), QString());

        // The same demo, made here today as the Linux one was.
        SettingsStore here(env.path("here"));
        InstallationOptions options;
        options.databasePath = env.path("Here.mdb");
        options.demo = true;
        Installation(here).run(options);
        const QStringList there = rows(copy), ours = rows(options.databasePath);
        QVERIFY(there.size() > 1000);
        for (qsizetype i = 0; i < std::min(there.size(), ours.size()); ++i)
            QCOMPARE(there[i], ours[i]);
        QCOMPARE(there.size(), ours.size());

        // The program works on the copy as on its own file.
        env.writeInstallSettings(1);
        env.pointDataSourceAt(copy);
        env.data.open();
        QCOMPARE(Sql(env.data.db(), "SELECT FirstName || ' ' || LastName FROM Parishioner ORDER BY EnvNo").scalar().toString(),
                 QString("Seán Ó Briain"));
        Sql(env.data.db(), "UPDATE Parishioner SET Notes = 'read on Windows' WHERE EnvNo = (SELECT MIN(EnvNo) FROM Parishioner)").exec();
        env.data.close();
        QCOMPARE(TTBDataMod::checkDatabaseFile(copy), QString());
    }
};

QTEST_GUILESS_MAIN(TestMadeOnLinux)
#include "made_on_linux.moc"
