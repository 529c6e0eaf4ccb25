#include "reference/TBStandingOrderDlg.h"
#include "ui_TBStandingOrderDlg.h"

#include "core/Session.h"
#include "data/AsRead.h"
#include "data/FundStore.h"
#include "exchange/logic/StandingOrderRules.h"
#include "ui/Guarded.h"

#include <QPushButton>

TTBStandingOrderDlg::TTBStandingOrderDlg(Session &s, int envNo, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TTBStandingOrderDlg>()), session(s), m_envNo(envNo), m_store(s.data)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->EnvText->setText(tr("Envelope %1").arg(envNo));
    // One more than a reference may have, so a pasted text that is too long is refused, not cut.
    ui->ReferenceEdit->setMaxLength(StandingOrderStore::ReferenceLength + 1);
    ui->FundCombo->addItem(QString());
    for (const FundRow &f : FundStore(session.data).activeInYear(session.CurrentParishID, session.CurrentAccountPeriod))
        ui->FundCombo->addItem(f.name);
    showStored();
    connect(ui->OkBtn, &QPushButton::clicked, this, &TTBStandingOrderDlg::OkBtnClick);
    connect(ui->NoOrderBtn, &QPushButton::clicked, this, &TTBStandingOrderDlg::NoOrderBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TTBStandingOrderDlg::~TTBStandingOrderDlg() = default;

void TTBStandingOrderDlg::showStored()
{
    m_asRead = m_store.ofEnvelope(session.CurrentParishID, m_envNo);
    ui->ReferenceEdit->setText(m_asRead ? m_asRead->reference : QString());
    const QString fund = m_asRead ? m_asRead->fundName : QString();
    if (ui->FundCombo->findText(fund) < 0)
        ui->FundCombo->addItem(fund); // a fund of another year's name
    ui->FundCombo->setCurrentText(fund);
}

void TTBStandingOrderDlg::OkBtnClick()
{
    ui::guarded(session.messages, [this] {
        const StandingOrderRow order{session.CurrentParishID, m_envNo, ui->ReferenceEdit->text().simplified(),
                                     ui->FundCombo->currentText()};
        if (const QString refusal = StandingOrderRules::refusal(session.data, order); !refusal.isEmpty()) {
            session.messages.show(tr("Error!"), refusal, Messages::Buttons::Ok);
            if (order.fundName.isEmpty())
                ui->FundCombo->setFocus();
            else
                ui->ReferenceEdit->setFocus();
            return;
        }
        AsRead::refreshedIfChanged(
            [&] {
                if (order.reference.isEmpty())
                    m_store.remove(order.parishId, order.envNo, m_asRead);
                else
                    m_store.save(order, m_asRead);
            },
            [this] { showStored(); });
        accept();
    });
}

void TTBStandingOrderDlg::NoOrderBtnClick()
{
    ui->ReferenceEdit->clear();
    OkBtnClick();
}
