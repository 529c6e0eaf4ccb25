// An import stopped as by a power cut or `kill -9` while it stores its rows (this binary run again
// with --child): the next opening of the file finds it byte for byte as before the import.
#include "PlatformLimits.h"
#include "support/Fixture.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "data/SideConnection.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "exchange/logic/CsvReader.h"
#include "exchange/logic/DonationImport.h"
#include "exchange/logic/RegisterImport.h"
#include "settings/SettingsStore.h"
#include "ui/Unattended.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

// Nobody at the keyboard: every question is agreed to.
class YesMessages : public Messages {
public:
    Answer show(const QString &, const QString &, Buttons buttons, Default) override
    {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void error(const QString &text) override { std::printf("[error] %s\n", qPrintable(text)); }
};

struct Program {
    explicit Program(const QString &dir) : settings(dir + "/settings"), data(settings)
    {
        session.CurrentParishID = Fixture::Parish;
        session.CurrentAccountPeriod = Fixture::Year;
    }
    SettingsStore settings;
    TTBDataMod data;
    YesMessages messages;
    CancelledFileDialogs files;
    NoHelp help;
    Session session{data, settings, messages, files, help};
};

QString database(const QString &dir) { return dir + "/Parish.mdb"; }
QString csv(const QString &dir) { return dir + "/Import.csv"; }

// The file's columns are the job's fields, in order, under a line of headings.
int runChild(const QStringList &args)
{
    const QString kind = args.value(2), dir = args.value(3);
    const int stopAt = args.value(4).toInt();
    Program p(dir);
    p.data.openFile(database(dir));
    std::unique_ptr<ImportJob> job;
    if (kind == "register")
        job = std::make_unique<RegisterImport>(p.session);
    else
        job = std::make_unique<DonationImport>(p.session);
    job->start();
    CsvReader reader(csv(dir));
    CsvReader::Row row;
    reader.next(row);
    while (reader.next(row)) {
        const QString refusal = job->check({row.line, row.fields});
        if (!refusal.isEmpty()) {
            std::printf("[refused] %lld: %s\n", row.line, qPrintable(refusal));
            return 3;
        }
    }
    job->settle(p.messages);
    int reports = 0;
    const bool stored = job->store(
        [&](qint64, qint64) {
            if (++reports == stopAt)
                killThisProcess();
            return true;
        },
        {}, {});
    std::printf("stored %d after %d reports\n", int(stored), reports);
    return stored ? 0 : 2;
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray importFile(const QString &kind)
{
    QByteArray text;
    if (kind == "register") {
        text = "EnvNo,First,Last,SecFirst,SecLast,Addr1,Addr2,Addr3,Region,PAYE,RSI,Active,Notes\n";
        for (int i = 0; i < 2000; ++i)
            text += (i % 2 ? QByteArray::number(1000 + i) : QByteArray()) + ",Anne,Byrne " + QByteArray::number(i)
                    + ",,,1 Main St,,,New Region " + QByteArray::number(i % 7) + ",no,,yes,\n";
    } else {
        text = "EnvNo,Date,Fund,Amount\n";
        for (int i = 0; i < 5000; ++i)
            text += QByteArray::number(1 + i % 4) + ",0" + QByteArray::number(1 + i % 9) + "/03/2026,Weekly Offertory,"
                    + QByteArray::number(1 + i % 50) + ".50\n";
    }
    return text;
}

} // namespace

class TestImportCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWhileStoring_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QString>("added"); // the table that grows when the import is not stopped
        QTest::newRow("register, first rows") << "register" << 1 << "Parishioner";
        QTest::newRow("register, half way") << "register" << 3 << "Parishioner";
        QTest::newRow("register, last report") << "register" << 5 << "Parishioner";
        QTest::newRow("donations, first rows") << "donations" << 1 << "Donations";
        QTest::newRow("donations, half way") << "donations" << 3 << "Donations";
        QTest::newRow("donations, last report") << "donations" << 6 << "Donations";
    }
    void killedWhileStoring()
    {
        QFETCH(QString, kind);
        QFETCH(int, stopAt);
        QFETCH(QString, added);
        QTemporaryDir dir;
        Fixture::build(database(dir.path()));
        QFile f(csv(dir.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(importFile(kind));
        f.close();
        const QByteArray before = bytes(database(dir.path()));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--child", kind, dir.path(), QString::number(stopAt)});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());

        // The next opening rolls the unfinished import back: nothing of it is left.
        {
            Program next(dir.path());
            next.data.openFile(database(dir.path()));
            QCOMPARE(SideConnection(database(dir.path()), true).integrityProblem(), QString());
        }
        QVERIFY(bytes(database(dir.path())) == before);

        // Not stopped, the same import stores every row.
        QProcess whole;
        whole.start(QCoreApplication::applicationFilePath(), {"--child", kind, dir.path(), "0"});
        QVERIFY(whole.waitForFinished(60000));
        const QString output = QString::fromUtf8(whole.readAll());
        QVERIFY2(whole.exitStatus() == QProcess::NormalExit && whole.exitCode() == 0, qPrintable(output));
        // The stop came at a report of a whole run, the last one at the latest.
        const QRegularExpressionMatch reports = QRegularExpression("after (\\d+) reports").match(output);
        QVERIFY2(reports.hasMatch() && stopAt <= reports.captured(1).toInt(), qPrintable(output));
        Program after(dir.path());
        after.data.openFile(database(dir.path()));
        QVERIFY(Sql(after.data.db(), "SELECT COUNT(*) FROM " + added).scalar().toInt() >= (kind == "register" ? 2000 : 5000));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(app.arguments());
    TestImportCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_importcrash.moc"
