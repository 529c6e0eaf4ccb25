// Renders the program's screens, on the data source the settings name, to PNG files under the
// offscreen platform: tithebook-screens OUTDIR [HELPLEVEL]
#include "app/StartUp.h"
#include "app/TBConfig.h"
#include "app/TBFirstStart.h"
#include "app/TBEdtOptFrm.h"
#include "app/TBMainForm.h"
#include "app/TBSelectParish.h"
#include "app/TBServerDlg.h"
#include "data/AccountStore.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "exchange/TBBankStatement.h"
#include "reference/TBStandingOrderDlg.h"
#include "data/TransactionStore.h"
#include "exchange/TBImportPreview.h"
#include "exchange/logic/DonationImport.h"
#include "exchange/logic/RegisterImport.h"
#include "data/ParishionerStore.h"
#include "ui/WidgetMessages.h"
#include "reference/TBEditTextDlg.h"
#include "reports/output/OutputOptionsDlg.h"
#include "reports/output/ReportPreviewDlg.h"
#include "reports/ParishReports.h"
#include "transactions/TBCxEnv.h"
#include "transactions/TBEditAccTransax.h"
#include "reference/TBEditAccFm.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "taxrelief/TBCertificates.h"
#include "taxrelief/TBClaimWorksheet.h"
#include "taxrelief/TBClaimsLog.h"
#include "taxrelief/TBTaxYearFrm.h"
#include "reference/TBRegionEdit.h"
#include "reports/TBDonByPar1.h"
#include "reports/TBPrintRptsDlg.h"
#include "reports/TBTaxStats.h"
#include "transactions/TBAddEnvs.h"
#include "reference/TBEditFundForm.h"
#include "transactions/TBAccTransaxFm.h"
#include "transactions/TBFundTransaxFrm.h"
#include "transactions/TBTrx2Dc.h"
#include "yearend/TBArch.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "ui/Unattended.h"
#include "core/Messages.h"
#include "ui/ScreenStyle.h"
#include "core/Session.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QDir>
#include <QTextStream>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Screens are looked at, not used: every box is answered and reported on the console.
class ConsoleMessages : public Messages {
public:
    Answer show(const QString &title, const QString &text, Buttons buttons, Default) override
    {
        QTextStream(stdout) << "[" << title << "] " << QString(text).replace("\r\n", " / ") << "\n";
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    void error(const QString &text) override { QTextStream(stdout) << "[error] " << text << "\n"; }
};

void save(QWidget &w, const QString &dir, const QString &name)
{
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    const QString file = QDir(dir).filePath(name + ".png");
    w.grab().save(file);
    QTextStream(stdout) << "wrote " << file << "\n";
}

// Builds a screen with make(), colours it as the main window would, and saves its picture.
void shootMade(Session &session, const QString &dir, const QString &name,
               const std::function<std::unique_ptr<QWidget>()> &make)
{
    try {
        std::unique_ptr<QWidget> screen = make();
        ui::prepareScreen(screen.get(), session);
        save(*screen, dir, name);
    } catch (const std::exception &e) {
        QTextStream(stdout) << name << ": " << e.what() << "\n";
    }
}

template <typename Screen>
void shoot(Session &session, const QString &dir, const QString &name)
{
    shootMade(session, dir, name, [&] { return std::make_unique<Screen>(session, nullptr); });
}

// The dialogs that screens open, on the first fund, day and transaction the data offers.
void shootDialogs(Session &session, const QString &dir)
{
    shootMade(session, dir, "TBSelectParish", [&] { return std::make_unique<TTBSelectParish>(session, nullptr); });
    shootMade(session, dir, "TBServerDlg", [&] {
        return std::make_unique<TTBServerDlg>(ServerAddress{"books.diocese.example", 5432, "diocese", "kilmore"}, nullptr);
    });
    shootMade(session, dir, "TBEditTextDlg", [&] {
        auto dlg = std::make_unique<TTBEditTextDlg>();
        dlg->setText("Weekly Offertory", 100);
        return dlg;
    });
    const QList<ParishionerListRow> parishioners =
        ParishionerStore(session.data).activeList(session.CurrentParishID, ParishionerStore::Order::EnvNo);
    if (!parishioners.isEmpty())
        shootMade(session, dir, "TBStandingOrderDlg", [&] {
            return std::make_unique<TTBStandingOrderDlg>(session, parishioners.first().envNo, nullptr);
        });
    const QList<FundRow> funds = FundStore(session.data).activeInYear(session.CurrentParishID,
                                                                       session.CurrentAccountPeriod);
    QDate sunday = QDate::currentDate();
    sunday = sunday.addDays(-(sunday.dayOfWeek() % 7));
    if (!funds.isEmpty())
        shootMade(session, dir, "TBCxEnv", [&] {
            return std::make_unique<TTBCxEnv>(session, funds.first().fundId, sunday, nullptr);
        });
    const QList<AccountRow> accounts = AccountStore(session.data).activeOfParish(session.CurrentParishID);
    const QList<TransactionListRow> rows =
        accounts.isEmpty() ? QList<TransactionListRow>()
                           : TransactionStore(session.data).accountYear(accounts.first().accountId,
                                                                        session.CurrentAccountPeriod);
    if (rows.isEmpty())
        return;
    if (const auto tx = TransactionStore(session.data).find(session.CurrentParishID, rows.first().transactionId))
        shootMade(session, dir, "TBEditAccTransax",
                  [&] { return std::make_unique<TTBEditAccTransax>(session, *tx, nullptr); });
    QPrinter printer;
    shootMade(session, dir, "OutputOptionsDlg", [&] {
        return std::make_unique<OutputOptionsDlg>(printer, session.files, "Check sheet", true, nullptr);
    });
}

// The print dialog once for each of its pages, and the labels page with other label sizes.
// Draws each message box to a PNG under name-box-N and answers it: Cancel to a confirmation (the
// last before anything is stored), No to a question unless told to agree.
class ShotMessages : public Messages {
public:
    ShotMessages(QString dir, QString name) : m_dir(std::move(dir)), m_name(std::move(name)) {}
    void rename(const QString &name, bool agree)
    {
        m_name = name;
        m_count = 0;
        m_agree = agree;
    }
    Answer show(const QString &title, const QString &text, Buttons buttons, Default byDefault) override
    {
        std::unique_ptr<QMessageBox> box = WidgetMessages::makeBox(title, text, buttons, byDefault, nullptr);
        save(*box, m_dir, QStringLiteral("%1-box-%2").arg(m_name).arg(++m_count));
        if (buttons == Buttons::YesNo)
            return m_agree ? Answer::Yes : Answer::No;
        return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
    }
    void error(const QString &text) override { show(QStringLiteral("Error"), text, Buttons::Ok, Default::Accept); }

private:
    QString m_dir, m_name;
    int m_count = 0;
    bool m_agree = false;
};

// The import preview on a register and on donations as a spreadsheet saves them, checked, with the
// boxes each step shows; nothing is stored.
void shootImportPreview(Session &session, const QString &dir)
{
    QTemporaryDir files;
    QFile csv(files.filePath("Register.csv"));
    if (!csv.open(QIODevice::WriteOnly))
        return;
    csv.write("Env. No.;Surname;First name;Address;Town;Region;Active\r\n"
              "9001;\xD3 Briain;Se\xE1n;1 Main Street;Kilmore;Kilmore Village;Yes\r\n"
              ";Ni Bhriain;N\xF3ra;\"Quay Road; Cobh\";Cobh;Hill Road;No\r\n"
              "9001;Kelly;Tom;3 High Street;Kilmore;;Yes\r\n"
              ";;;4 High Street;Kilmore;;Yes\r\n"
              "9004;Murphy;Patrick;The Cross;Ardmore;;perhaps\r\n");
    csv.close();
    ShotMessages boxes(dir, "TBImportPreview");
    Session shot(session.data, session.settings, boxes, session.files, session.help);
    shot.CurrentParishID = session.CurrentParishID;
    shot.CurrentAccountPeriod = session.CurrentAccountPeriod;
    shot.HelpLevel = session.HelpLevel;
    RegisterImport registerJob(shot);
    shootMade(shot, dir, "TBImportPreview", [&] { return std::make_unique<TTBImportPreview>(shot, registerJob, csv.fileName()); });
    shootMade(shot, dir, "TBImportPreview-checked", [&] {
        auto preview = std::make_unique<TTBImportPreview>(shot, registerJob, csv.fileName());
        preview->CheckBtnClick();
        preview->ImportBtnClick();
        return preview;
    });

    // A few envelopes of the register to the year's funds, and one of them refused.
    const QList<ParishionerListRow> envelopes =
        ParishionerStore(session.data).list(session.CurrentParishID, ParishionerStore::Order::EnvNo);
    const QList<FundRow> funds = FundStore(session.data).fundsOfYearWithDeleted(session.CurrentParishID,
                                                                                session.CurrentAccountPeriod);
    if (envelopes.size() < 3 || funds.isEmpty())
        return;
    QFile donations(files.filePath("Donations.csv"));
    if (!donations.open(QIODevice::WriteOnly))
        return;
    QString text = "Envelope,Date,Fund,Amount\r\n";
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("%1,%2/03/%3,%4,\"%5,50\"\r\n")
                    .arg(QString::number(envelopes[i % envelopes.size()].envNo),
                         QString::number(i % 4 + 1).rightJustified(2, '0'),
                         QString::number(session.CurrentAccountPeriod), funds[i % funds.size()].name,
                         QString::number(i + 5));
    text += QStringLiteral("%1,31/02/%2,%3,10\r\n")
                .arg(QString::number(envelopes.first().envNo), QString::number(session.CurrentAccountPeriod),
                     funds.first().name);
    donations.write(text.toUtf8());
    donations.close();
    // Agreed to bring in the others, the summary is shown and cancelled.
    boxes.rename("TBImportDonations", true);
    DonationImport donationJob(shot);
    shootMade(shot, dir, "TBImportDonations-checked", [&] {
        auto preview = std::make_unique<TTBImportPreview>(shot, donationJob, donations.fileName());
        preview->CheckBtnClick();
        preview->ImportBtnClick();
        return preview;
    });
}

void shootPrintPages(Session &session, const QString &dir)
{
    for (int page = 0; page < 5; ++page)
        shootMade(session, dir, QString("TBPrintRptsDlg-%1").arg(page + 1), [&] {
            auto dlg = std::make_unique<TTBPrintRptsDlg>(session, nullptr);
            dlg->findChild<QTabWidget *>("PageControl")->setCurrentIndex(std::min(page, 3));
            if (page == 4)
                dlg->findChild<QPushButton *>("CustomLabelButton")->click();
            return dlg;
        });
}

// The preview of every statement letter, taken while its first pages are shown and the rest are
// still being laid out.
void shootPreview(Session &session, const QString &dir)
{
    const PreparedReport letters = ParishReports::statementLetters(session, LetterSelection());
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ReportPreviewDlg preview(printer, {}, letters.draw, session.messages, {});
    QTimer shot;
    QObject::connect(&shot, &QTimer::timeout, [&] {
        // A few dozen pages in, or at the end of a short report.
        if (preview.pageCount() < 40 && !preview.laidOut())
            return;
        shot.stop();
        for (const char *view : {"SinglePageBtn", "FacingPagesBtn", "AllPagesBtn"}) {
            preview.findChild<QAbstractButton *>(view)->click();
            const QString file = QDir(dir).filePath(QString("ReportPreviewDlg-%1.png").arg(view));
            preview.grab().save(file);
            QTextStream(stdout) << "wrote " << file << " with " << preview.pageCount() << " pages laid out"
                                << (preview.laidOut() ? "" : ", the rest still to come") << "\n";
        }
        preview.reject();
    });
    shot.start(0);
    preview.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setApplicationTitle();
    const QStringList args = QApplication::arguments();
    const QString dir = args.value(1, "screens-out");
    QDir().mkpath(dir);

    SettingsStore settings;
    TTBDataMod data(settings);
    ConsoleMessages messages;
    CancelledFileDialogs files;
    NoHelp help;
    Session session(data, settings, messages, files, help);

    TTBMainForm mainForm(session);
    if (args.size() > 2)
        session.HelpLevel = args.at(2).toInt();
    save(mainForm, dir, "MainForm");
    shoot<TTBConfig>(session, dir, "TBConfig");
    shoot<TTBFirstStart>(session, dir, "TBFirstStart");
    shoot<TTBEdtOptFrm>(session, dir, "TBEdtOptFrm");
    shoot<TTBRegionEdit>(session, dir, "TBRegionEdit");
    shoot<TTBEditParishionerFrm>(session, dir, "TBEditParishionerFrm");
    shoot<TTBInactiveParFrm>(session, dir, "TBInactiveParFrm");
    shoot<TTBEditAccFm>(session, dir, "TBEditAccFm");
    shoot<TTBEditFundForm>(session, dir, "TBEditFundForm");
    shoot<TTBAddEnvs>(session, dir, "TBAddEnvs");
    shoot<TTBDonByPar1>(session, dir, "TBDonByPar1");
    shoot<TTBFundTransaxFrm>(session, dir, "TBFundTransaxFrm");
    shoot<TTBAccTransaxFm>(session, dir, "TBAccTransaxFm");
    shoot<TTBTrx2Dc>(session, dir, "TBTrx2Dc");
    shootPrintPages(session, dir);
    shoot<TTBTaxStats>(session, dir, "TBTaxStats");
    shoot<TSelArchYr>(session, dir, "TBArch");
    shoot<TTBCertificates>(session, dir, "TBCertificates");
    shoot<TTBTaxYearFrm>(session, dir, "TBTaxYearFrm");
    shoot<TTBClaimWorksheet>(session, dir, "TBClaimWorksheet");
    shoot<TTBClaimsLog>(session, dir, "TBClaimsLog");
    shoot<TTBBankStatement>(session, dir, "TBBankStatement");
    try {
        shootImportPreview(session, dir);
        shootPreview(session, dir);
    } catch (const std::exception &e) {
        QTextStream(stdout) << "imports and preview: " << e.what() << "\n";
    }
    try {
        shootDialogs(session, dir);
    } catch (const std::exception &e) {
        // Without data there is no fund, day or transaction to open the dialogs on.
        QTextStream(stdout) << "dialogs: " << e.what() << "\n";
    }
    return 0;
}
