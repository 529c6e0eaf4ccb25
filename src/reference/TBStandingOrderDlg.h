#pragma once
#include "data/StandingOrderStore.h"

#include <QDialog>
#include <memory>

struct Session;
namespace Ui { class TTBStandingOrderDlg; }

// A parishioner's standing order, reached from the parishioners editor: the reference the bank
// shows for it and the fund it goes to. "&Finished" (Enter) checks and stores it, or takes the
// order away when the reference is empty; "&Cancel" (Escape) leaves it as it was.
class TTBStandingOrderDlg : public QDialog {
    Q_OBJECT
public:
    TTBStandingOrderDlg(Session &session, int envNo, QWidget *parent = nullptr);
    ~TTBStandingOrderDlg() override;

public slots:
    void OkBtnClick();
    void NoOrderBtnClick();

private:
    // The envelope's order as stored now.
    void showStored();

    std::unique_ptr<Ui::TTBStandingOrderDlg> ui;
    Session &session;
    int m_envNo;
    StandingOrderStore m_store;
    std::optional<StandingOrderRow> m_asRead;
};
