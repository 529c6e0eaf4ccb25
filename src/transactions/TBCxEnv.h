#pragma once
#include "data/DonationStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <QDate>
#include <QVariant>
#include <memory>
#include <optional>

namespace Ui { class TTBCxEnv; }

// Corrections of one day's envelopes of one fund: numbers and amounts, and the removal of an
// envelope entered twice or by mistake. Rows are not added here, since a row made in the grid
// would have no fund, parish or date.
class TTBCxEnv : public TBScreen {
    Q_OBJECT
public:
    TTBCxEnv(Session &session, int fundId, const QDate &day, QWidget *parent = nullptr);
    ~TTBCxEnv() override;

private slots:
    void DBGrid1RowChange(const QModelIndex &current, const QModelIndex &previous);
    // Removes the envelope under the cursor from the database, once the user has said yes.
    void RemoveBtnClick();

protected:
    void settlePending() override;

private:
    // The day's envelopes as stored, standing on row (or the last).
    void loadRows(int row = 0);
    // As tall as the day's envelopes need, and 25 rows at least, as far as the screen allows.
    void fitToScreen();
    void standOn(int row);
    // A typed cell as the entry boxes read it; nothing, after saying why, when it is refused.
    std::optional<QVariant> readCell(int column, const QString &text);
    // Stores the row's number and amount when they differ from what is stored.
    void postRow(int row);

    std::unique_ptr<Ui::TTBCxEnv> ui;
    ui::RowsModel<EnvelopeRow> *m_rows;
    bool m_removing = false;
    const int m_fundId;
    const QDate m_day;
};
