#pragma once
#include <QDialog>
#include <memory>

struct Session;
namespace Ui { class TTBSelectParish; }

// Chooses the parish this installation administers, once. A confirmed choice is written to
// the settings at once and becomes CurrentParishID and CurrentParishName.
class TTBSelectParish : public QDialog {
    Q_OBJECT
public:
    explicit TTBSelectParish(Session &session, QWidget *parent = nullptr);
    ~TTBSelectParish() override;

private slots:
    void FinBtnClick();

private:
    void FormCreate();
    void confirmChoice();

    Session &session;
    std::unique_ptr<Ui::TTBSelectParish> ui;
};
