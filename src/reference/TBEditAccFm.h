#pragma once
#include "data/AccountStore.h"
#include "reference/ChosenRecordEditor.h"
#include "ui/TBScreen.h"

#include <memory>
#include <optional>

namespace Ui {
class TTBEditAccFm;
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
    void showDetails(const AccountRow &row);
    // The row with what is typed in the detail boxes.
    AccountRow rowFromScreen(AccountRow row) const;
    void EtAtAccTblBeforePost(AccountRow &row) const;

    std::unique_ptr<Ui::TTBEditAccFm> ui;
    AccountStore m_accounts;
    using Editor = ChosenRecordEditor<AccountRow, AccountStore>;
    std::optional<Editor> m_editor;
};
