#pragma once
#include "data/CertificateStore.h"
#include "data/ParishionerStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBCertificates; }

// Tax Relief / Certificates: the register of the donors' certificates, per parishioner. A
// certificate is added, corrected or cancelled; one entered in error is deleted, but never one a
// claim has used. A CHY4 inside a CHY3's years, a PPS number that fails its check and a first
// year before the scheme are refused. Below, the certificates that end this year and next.
class TTBCertificates : public TBScreen {
    Q_OBJECT
public:
    explicit TTBCertificates(Session &session, QWidget *parent = nullptr);
    ~TTBCertificates() override;

public slots:
    void FindEditChange(const QString &text);
    void ParishionerGridChange();
    void CertificateGridChange();
    void TypeComboChange();
    void NewBtnClick();
    void AddBtnClick();
    void CorrectBtnClick();
    void CancelCertBtnClick();
    void DeleteBtnClick();

private:
    int currentEnvNo() const;
    const CertificateRow *currentCertificate() const;
    // The boxes as a certificate of the envelope chosen.
    CertificateRow typed() const;
    void showCertificate(const CertificateRow &row);
    // Checks the boxes against the envelope's other certificates; stores the row when accepted.
    bool checkAndStore(CertificateRow row, bool asNew);
    void reloadCertificates(int id);
    void reloadEnding();
    // The envelope's certificates, standing on id, and the list of those ending, as stored.
    void showStored(int id);

    std::unique_ptr<Ui::TTBCertificates> ui;
    CertificateStore m_store;
    ui::RowsModel<ParishionerRow> *m_parishioners;
    ui::RowsModel<CertificateRow> *m_certificates;  // of the envelope chosen, the latest first
    ui::RowsModel<CertificateRow> *m_ending;
};
