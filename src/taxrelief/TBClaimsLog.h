#pragma once
#include "data/ClaimStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBClaimsLog; }

// Tax Relief / Claims Log: the claims of every tax year with what each claimed and what came
// back, the donors of the one chosen, and the refund received with its date.
class TTBClaimsLog : public TBScreen {
    Q_OBJECT
public:
    explicit TTBClaimsLog(Session &session, QWidget *parent = nullptr);
    ~TTBClaimsLog() override;

public slots:
    void ClaimsGridChange();
    void ReceivedBtnClick();

private:
    void reload(int row);

    std::unique_ptr<Ui::TTBClaimsLog> ui;
    ClaimStore m_store;
    ui::RowsModel<ClaimRow> *m_claims;
    ui::RowsModel<ClaimLineRow> *m_lines;  // the donors of the claim chosen
};
