#pragma once
#include "data/FundStore.h"
#include "data/Money.h"
#include "ui/TBScreen.h"

#include <memory>
#include <optional>

namespace Ui { class TTBTrx2Dc; }

// Records the sending on of a diocesan fund's takings: a debit, by cheque or bank transfer,
// on the parish account in which the money was lodged.
class TTBTrx2Dc : public TBScreen {
    Q_OBJECT
public:
    explicit TTBTrx2Dc(Session &session, QWidget *parent = nullptr);
    ~TTBTrx2Dc() override;

public slots:
    void FundNameComboChange(int index);
    void BitBtn1Click();

private:
    void FormCreate();
    // Says what is missing; true when the entry can be written.
    bool readyToTransfer();
    int chequeNoOfTransfer() const;

    std::unique_ptr<Ui::TTBTrx2Dc> ui;
    QList<FundRow> m_funds;        // the fund list's rows, in its order
    std::optional<Money> m_total; // of the chosen fund; nothing when it has no donations
};
