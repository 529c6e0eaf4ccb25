#include "yearend/TBArch.h"
#include "ui_TBArch.h"

#include "core/Messages.h"
#include "ui/Guarded.h"
#include "ui/IdListModel.h"
#include "ui/ProgressWindow.h"
#include "ui/ScreenStyle.h"
#include "yearend/logic/ArchiveView.h"

TSelArchYr::TSelArchYr(Session &session, QWidget *parent)
    : QDialog(parent), session(session), ui(std::make_unique<Ui::TSelArchYr>())
{
    ui->setupUi(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TSelArchYr::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Button3, &QPushButton::clicked, this, &TSelArchYr::Button3Click);
    ui::guarded(session.messages, [this] { FormCreate(); });
    adjustSize();
    ui::centreOnDesktop(this);
}

TSelArchYr::~TSelArchYr() = default;

void TSelArchYr::FormCreate()
{
    const QList<int> years = session.data.archives(session.CurrentParishID);
    QList<ui::IdListModel::Entry> entries;
    for (int year : years)
        entries.append({QString::number(year), year});
    ui::setIdList(ui->ArchYearComboBox, entries);
    if (years.isEmpty()) {
        ui->ArchYearComboBox->setPlaceholderText(tr(NoArchivesText));
        ui->ArchYearComboBox->setEnabled(false);
        ui->Button1->setEnabled(false);
    }
    if (session.ArchiveInUse())
        ui->ArchiveInUseYearLbl->setText(tr("Currently using archive for %1").arg(session.ArchiveYearInUse()));
}

void TSelArchYr::Button1Click()
{
    // "<Select Year>" names no archive: the dialog stays open for a choice.
    if (ui->ArchYearComboBox->currentIndex() < 0) {
        session.messages.show(tr("Information required"), tr("Select the year to view from the list."), Messages::Buttons::Ok);
        return;
    }
    const int year = ui->ArchYearComboBox->currentData().toInt();
    if (ui::guarded(session.messages, [&] { useArchive(year); }))
        accept();
}

void TSelArchYr::useArchive(int year)
{
    // A large archive is read whole before it is shown.
    ProgressWindow progress(tr("Checking archive"),
                            tr("Checking the archive of %1...").arg(year), this);
    ArchiveView::useArchive(session, year, [&](int done, int steps) { progress.step(done, steps); });
}

void TSelArchYr::Button3Click()
{
    ui::guarded(session.messages, [this] { ArchiveView::ArchiveResetToCurrentData(session); });
    accept();
}
