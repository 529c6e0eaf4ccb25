#pragma once
#include "data/TransactionStore.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBEditAccTransax; }

// Changes or deletes one stored transaction. What is typed is stored when the dialog closes;
// after a deletion nothing is.
class TTBEditAccTransax : public TBScreen {
    Q_OBJECT
public:
    TTBEditAccTransax(Session &session, const TransactionRow &transaction, QWidget *parent = nullptr);
    ~TTBEditAccTransax() override;

public slots:
    void Button1Click();

protected:
    void settlePending() override;
    void done(int result) override;

private:
    void showTransaction();
    // After someone else changed or deleted the transaction: what is stored now, or nothing to
    // change when it is gone.
    void showStored();
    void setViewOnly();
    // Why the typed transaction is refused (it would drop out of the account's list, or it has no
    // amount, as the entry screen would say), or empty.
    QString refusal() const;

    std::unique_ptr<Ui::TTBEditAccTransax> ui;
    TransactionRow m_row;    // as read
    bool m_deleted = false;
};
