#include "reference/TBStandingOrderDlg.h"
#include "ui_TBStandingOrderDlg.h"

#include "core/Session.h"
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
    if (const std::optional<StandingOrderRow> order = m_store.ofEnvelope(session.CurrentParishID, envNo)) {
        ui->ReferenceEdit->setText(order->reference);
        if (ui->FundCombo->findText(order->fundName) < 0)
            ui->FundCombo->addItem(order->fundName); // a fund of another year's name
        ui->FundCombo->setCurrentText(order->fundName);
    }
    connect(ui->OkBtn, &QPushButton::clicked, this, &TTBStandingOrderDlg::OkBtnClick);
    connect(ui->NoOrderBtn, &QPushButton::clicked, this, &TTBStandingOrderDlg::NoOrderBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TTBStandingOrderDlg::~TTBStandingOrderDlg() = default;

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
        if (order.reference.isEmpty())
            m_store.remove(order.parishId, order.envNo);
        else
            m_store.save(order);
        accept();
    });
}

void TTBStandingOrderDlg::NoOrderBtnClick()
{
    ui->ReferenceEdit->clear();
    OkBtnClick();
}
