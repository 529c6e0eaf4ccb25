#pragma once
#include "settings/ParishDetails.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class SettingsStore;
struct Session;
namespace Ui { class TTBEdtOptFrm; }

// View / Options: whether envelope entry shows the envelope's owner, the parish's details that
// the reports print, and the approved body that claims the tax refund. Every change of the box is
// written to "EnvelopeOwner" at once, so creating the screen normalises the stored value; a detail
// is checked and written when its box is left, and a refused one keeps the cursor in its box, also
// when the screen would close.
class TTBEdtOptFrm : public QDialog {
    Q_OBJECT
public:
    explicit TTBEdtOptFrm(Session &session, QWidget *parent = nullptr);
    ~TTBEdtOptFrm() override;

    void done(int result) override;

private slots:
    void MakeEnvAnonChkClick(bool checked);

private:
    using Check = ParishDetails::Typed (*)(const QString &);
    using Store = void (SettingsStore::*)(const QString &);

    void FormCreate();
    // Checks the box's text and stores it; false, after saying why, when it is refused.
    bool settleDetail(QLineEdit *box, Check check, Store store);
    // The footers as the reports will print them with what the boxes hold.
    void showFooters();

    Session &session;
    std::unique_ptr<Ui::TTBEdtOptFrm> ui;
};
