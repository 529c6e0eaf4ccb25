#include "app/TBEdtOptFrm.h"
#include "ui_TBEdtOptFrm.h"

#include "settings/SettingsStore.h"
#include "ui/Guarded.h"
#include "core/Session.h"

TTBEdtOptFrm::TTBEdtOptFrm(Session &session, QWidget *parent)
    : QDialog(parent), session(session), ui(std::make_unique<Ui::TTBEdtOptFrm>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->MakeEnvAnonChk, &QCheckBox::toggled, this, &TTBEdtOptFrm::MakeEnvAnonChkClick);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    ui::guarded(session.messages, [this] { FormCreate(); });
}

TTBEdtOptFrm::~TTBEdtOptFrm() = default;

void TTBEdtOptFrm::FormCreate()
{
    ui->MakeEnvAnonChk->setChecked(!session.settings.showsEnvelopeOwner());
}

void TTBEdtOptFrm::MakeEnvAnonChkClick(bool checked)
{
    ui::guarded(session.messages, [&] {
        session.settings.setEnvelopeOwner(checked ? QStringLiteral("Hide") : QStringLiteral("Show"));
    });
}
