#include "exchange/TBBankStatement.h"
#include "ui_TBBankStatement.h"

#include "core/Help.h"
#include "core/Session.h"
#include "exchange/ListFile.h"
#include "exchange/TBImportPreview.h"
#include "exchange/logic/BankStatementJob.h"
#include "settings/SettingsStore.h"
#include "ui/Guarded.h"

#include <QLineEdit>
#include <QPushButton>

TTBBankStatement::TTBBankStatement(Session &s, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TTBBankStatement>()), session(s)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui::guarded(session.messages, [this] { ui->BankCombo->addItems(session.settings.banks()); });
    ui->BankCombo->lineEdit()->setPlaceholderText(tr("The bank's name"));
    connect(ui->OkBtn, &QPushButton::clicked, this, &TTBBankStatement::OkBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->HelpBtn, &QPushButton::clicked, this, [this] { session.help.showTopic(QStringLiteral("bankstatement")); });
}

TTBBankStatement::~TTBBankStatement() = default;

void TTBBankStatement::OkBtnClick()
{
    ui::guarded(session.messages, [this] {
        const QString bank = ui->BankCombo->currentText().simplified();
        if (bank.isEmpty()) {
            session.messages.show(tr("Information required"), tr("Name the bank whose statement this is."),
                                  Messages::Buttons::Ok);
            ui->BankCombo->setFocus();
            return;
        }
        BankStatementJob job(session.data, session.settings, session.messages, session.CurrentParishID, bank);
        TTBImportPreview::run(session, job, this);
        if (job.plan() && !job.plan()->unmatched.isEmpty()
            && session.messages.confirmed(tr("Credits not brought in"),
                                          tr("Credits of the statement not brought in: %1 (no single standing order "
                                             "matches them, or their fund is missing in their year).\r\n\r\n"
                                             "Save their list as a CSV file, to follow them up?")
                                              .arg(job.plan()->unmatched.size()),
                                          Messages::Buttons::YesNo))
            ListFile::save(session, tr("Credits not brought in"), BankImport::unmatchedTable(*job.plan()));
        accept();
    });
}
