#pragma once
#include "data/AccountStore.h"
#include "data/FundStore.h"
#include "reference/ChosenRecordEditor.h"
#include "ui/TBScreen.h"

#include <memory>
#include <optional>

class QButtonGroup;

namespace Ui {
class TTBEditFundForm;
}

// The funds editor: the parish's active funds of the current accounting year in name order;
// add, rename, notes, the account paid into, the collection date and how statements show the
// fund; delete (which only retires the fund). No save button: the chosen fund is stored when
// another is chosen, when a fund is added and when the screen closes.
class TTBEditFundForm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBEditFundForm(Session &session, QWidget *parent = nullptr);
    ~TTBEditFundForm() override;

    // The three choices of the statement style group, by index.
    enum StatementStyle { Individual = 0, Aggregated = 1, NotShown = 2 };

private slots:
    void AddFundBtnClick();
    void FundsComboChange(int index);
    void FdNameEditBtnClick();
    void DeleteBtnClick();
    void DoneBtnClick();

protected:
    void settlePending() override;

private:
    void fillAccountCombo();
    void showDetails(const FundRow &row);
    // The row with what is typed in the detail boxes; a date that cannot be read is refused.
    FundRow rowFromScreen(FundRow row);
    QDateTime collectionDateFromScreen(const QDateTime &shown);
    void EtFdFundTblBeforePost(FundRow &row) const;

    std::unique_ptr<Ui::TTBEditFundForm> ui;
    QButtonGroup *m_styles;
    FundStore m_funds;
    AccountStore m_accounts;
    using Editor = ChosenRecordEditor<FundRow, FundStore>;
    std::optional<Editor> m_editor;
};
