#include "app/TBSelectParish.h"
#include "ui_TBSelectParish.h"

#include "data/ParishStore.h"
#include "settings/SettingsStore.h"
#include "ui/Guarded.h"
#include "core/Messages.h"
#include "core/Session.h"

namespace {

QString confirmText(const QString &name)
{
    return TTBSelectParish::tr("Parish %1 selected.\r\n\r\nIt is important that the correct parish is chosen\r\n"
                               "from the start.\r\n\r\nIf this is correct, click OK.\r\n"
                               "If not correct, click Cancel and select the right one.")
        .arg(name);
}

} // namespace

TTBSelectParish::TTBSelectParish(Session &session, QWidget *parent)
    : QDialog(parent), session(session), ui(std::make_unique<Ui::TTBSelectParish>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->FinBtn, &QPushButton::clicked, this, &TTBSelectParish::FinBtnClick);
    connect(ui->ParishListBox, &QListWidget::itemDoubleClicked, ui->FinBtn, &QPushButton::click);
    ui::guarded(session.messages, [this] { FormCreate(); });
}

TTBSelectParish::~TTBSelectParish() = default;

void TTBSelectParish::FormCreate()
{
    for (const ParishRow &parish : ParishStore(session.data).all()) {
        auto *item = new QListWidgetItem(parish.parishName, ui->ParishListBox);
        item->setData(Qt::UserRole, parish.parishId);
    }
}

void TTBSelectParish::FinBtnClick()
{
    ui::guarded(session.messages, [this] { confirmChoice(); });
    accept();
}

void TTBSelectParish::confirmChoice()
{
    const QList<QListWidgetItem *> highlighted = ui->ParishListBox->selectedItems();
    if (highlighted.isEmpty())
        return;
    const QString name = highlighted.constFirst()->text();
    if (!session.messages.confirmed(tr("Parish selected"), confirmText(name), Messages::Buttons::OkCancel))
        return;
    // The highlighted row's own id: two parishes of one name stay apart.
    const int parishId = highlighted.constFirst()->data(Qt::UserRole).toInt();
    // Stored first, so a refused write leaves no parish chosen for this run either.
    session.settings.setParishId(parishId);
    session.CurrentParishID = parishId;
    session.CurrentParishName = name;
}
