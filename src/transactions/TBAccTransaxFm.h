#pragma once
#include "data/TransactionStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBAccTransaxFm; }

// Credits and debits on one of the parish's accounts within the accounting year, and the
// account's list of them, from which one is opened for change or deletion.
class TTBAccTransaxFm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBAccTransaxFm(Session &session, QWidget *parent = nullptr);
    ~TTBAccTransaxFm() override;

public slots:
    void AccountNameComboChange(int index);
    void CreditCheckBoxClick();
    void AddThisBtnClick();
    void EditTxBtnClick();
    void CsvBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    // Shows the one "Information required" box when the entry is refused.
    bool CheckTransaction();
    void storeEntry();
    // Empties the entry boxes for the next transaction; method and category stay.
    void newEntry();
    void refreshList();
    // The list's height holds ten rows.
    void showTenRows();
    // Columns as wide as their texts within the list's width, the notes taking what is left.
    void fitColumns();
    int chequeNoOfEntry() const;

    std::unique_ptr<Ui::TTBAccTransaxFm> ui;
    int m_accountId = 0; // 0 until an account is chosen
    // Watched for its width; events of the whole program pass by before the screen is built.
    QObject *m_listViewport = nullptr;
    ui::RowsModel<TransactionListRow> *m_rows;
};
