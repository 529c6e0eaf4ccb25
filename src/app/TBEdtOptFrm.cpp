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
    QString owner = session.settings.readSettingText("EnvelopeOwner");
    if (owner.isEmpty())
        owner = QStringLiteral("Show");
    ui->MakeEnvAnonChk->setChecked(owner != QLatin1String("Show"));
}

void TTBEdtOptFrm::MakeEnvAnonChkClick(bool checked)
{
    ui::guarded(session.messages, [&] {
        session.settings.writeSettingText("EnvelopeOwner", checked ? QStringLiteral("Hide") : QStringLiteral("Show"));
    });
}
