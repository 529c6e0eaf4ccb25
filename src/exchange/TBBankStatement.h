#pragma once
#include <QDialog>
#include <memory>

struct Session;
namespace Ui { class TTBBankStatement; }

// File / Import / Bank statement...: the bank is named or picked first, so its statements'
// columns come back as they were chosen; then the statement goes through the import preview, and
// the credits it did not bring in can be saved as a CSV file to follow them up.
class TTBBankStatement : public QDialog {
    Q_OBJECT
public:
    TTBBankStatement(Session &session, QWidget *parent = nullptr);
    ~TTBBankStatement() override;

public slots:
    void OkBtnClick();

private:
    std::unique_ptr<Ui::TTBBankStatement> ui;
    Session &session;
};
