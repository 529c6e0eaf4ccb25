#pragma once
#include "data/AccountStore.h"
#include "ui/TBScreen.h"

#include <memory>
#include <optional>

namespace Ui {
class TBEditAccFm;
}

// The accounts editor: the parish's active accounts in name order; add, rename, notes, the
// parish-maintained flag, delete (which only retires the account). No save button: the chosen
// account is stored when another is chosen, when an account is added and when the screen closes.
class TTBEditAccFm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBEditAccFm(Session &session, QWidget *parent = nullptr);
    ~TTBEditAccFm() override;

private slots:
    void AddBtnClick();
    void AccountsComboChange(int index);
    void EditAccNameBtnClick();
    void DeleteBtnClick();
    void DoneBtnClick();

protected:
    void settlePending() override;

private:
    void FillAccountsCombo();
    // Shows browse or add mode and enables what the mode and the choice allow.
    void showMode(bool adding);
    void showDetails(const AccountRow &row);
    // The list stands on the chosen account (or on nothing).
    void standOnChosen();
    // The row with what is typed in the detail boxes.
    AccountRow rowFromScreen(AccountRow row) const;
    void EtAtAccTblBeforePost(AccountRow &row) const;
    void post(AccountRow row);
    void storeChosen();
    void forgetChosen();

    std::unique_ptr<Ui::TBEditAccFm> ui;
    AccountStore m_accounts;
    std::optional<AccountRow> m_chosen; // the account the details show, with its pending name
    bool m_adding = false;
};
