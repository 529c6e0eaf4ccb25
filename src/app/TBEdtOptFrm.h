#pragma once
#include <QDialog>
#include <memory>

struct Session;
namespace Ui { class TTBEdtOptFrm; }

// View / Options: whether envelope entry shows the envelope's owner. Every change of the box
// is written to "EnvelopeOwner" at once, so creating the screen normalises the stored value.
class TTBEdtOptFrm : public QDialog {
    Q_OBJECT
public:
    explicit TTBEdtOptFrm(Session &session, QWidget *parent = nullptr);
    ~TTBEdtOptFrm() override;

private slots:
    void MakeEnvAnonChkClick(bool checked);

private:
    void FormCreate();

    Session &session;
    std::unique_ptr<Ui::TTBEdtOptFrm> ui;
};
