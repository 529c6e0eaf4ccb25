#include "app/TBEdtOptFrm.h"
#include "ui_TBEdtOptFrm.h"

#include "settings/SettingsStore.h"
#include "ui/Guarded.h"
#include "ui/LeaveCheck.h"
#include "core/Session.h"

TTBEdtOptFrm::TTBEdtOptFrm(Session &session, QWidget *parent)
    : QDialog(parent), session(session), ui(std::make_unique<Ui::TTBEdtOptFrm>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->MakeEnvAnonChk, &QCheckBox::toggled, this, &TTBEdtOptFrm::MakeEnvAnonChkClick);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    const auto details = {
        std::tuple{ui->DioceseEdit, Check(&ParishDetails::typedDiocese), Store(&SettingsStore::setDiocese)},
        std::tuple{ui->CharityNoEdit, Check(&ParishDetails::typedCharityNumber), Store(&SettingsStore::setCharityNumber)},
        std::tuple{ui->TaxRefEdit, Check(&ParishDetails::typedTaxReference), Store(&SettingsStore::setTaxReference)},
        std::tuple{ui->BodyNameEdit, Check(&ParishDetails::typedBodyName), Store(&SettingsStore::setBodyName)},
        std::tuple{ui->BodyChyEdit, Check(&ParishDetails::typedBodyCharityNumber),
                   Store(&SettingsStore::setBodyCharityNumber)},
        std::tuple{ui->BodyRcnEdit, Check(&ParishDetails::typedBodyRcn), Store(&SettingsStore::setBodyRcn)}};
    for (const auto &[box, check, store] : details) {
        // Captured under their own names: clang 14 does not capture structured bindings.
        LeaveCheck::install(box, [this, box = box, check = check, store = store] { return settleDetail(box, check, store); });
        connect(box, &QLineEdit::textChanged, this, &TTBEdtOptFrm::showFooters);
    }
    ui::guarded(session.messages, [this] { FormCreate(); });
}

TTBEdtOptFrm::~TTBEdtOptFrm() = default;

void TTBEdtOptFrm::FormCreate()
{
    ui->MakeEnvAnonChk->setChecked(!session.settings.showsEnvelopeOwner());
    const ParishDetails details = session.settings.parishDetails();
    ui->DioceseEdit->setText(details.diocese);
    ui->CharityNoEdit->setText(details.charityNumber);
    ui->TaxRefEdit->setText(details.taxReference);
    ui->BodyNameEdit->setText(details.bodyName);
    ui->BodyChyEdit->setText(details.bodyCharityNumber);
    ui->BodyRcnEdit->setText(details.bodyRcn);
}

void TTBEdtOptFrm::MakeEnvAnonChkClick(bool checked)
{
    ui::guarded(session.messages, [&] {
        session.settings.setEnvelopeOwner(checked ? QStringLiteral("Hide") : QStringLiteral("Show"));
    });
}

bool TTBEdtOptFrm::settleDetail(QLineEdit *box, Check check, Store store)
{
    const ParishDetails::Typed typed = check(box->text());
    if (!typed.accepted()) {
        session.messages.show(tr("Error!"), typed.refusal);
        return false;
    }
    if (!ui::guarded(session.messages, [&] { (session.settings.*store)(typed.value); }))
        return false;
    box->setText(typed.value);
    return true;
}

void TTBEdtOptFrm::showFooters()
{
    ParishDetails shown;
    shown.diocese = ParishDetails::typedDiocese(ui->DioceseEdit->text()).value;
    shown.charityNumber = ParishDetails::typedCharityNumber(ui->CharityNoEdit->text()).value;
    shown.taxReference = ParishDetails::typedTaxReference(ui->TaxRefEdit->text()).value;
    ui->StatementFooterLbl->setText(shown.statementFooter());
    ui->FundFooterLbl->setText(shown.fundReportFooter());
}

// The box being typed in is settled as if it were left; the others were when they were left.
void TTBEdtOptFrm::done(int result)
{
    if (!LeaveCheck::moveFocus(focusWidget(), ui->OkBtn))
        return;
    QDialog::done(result);
}
