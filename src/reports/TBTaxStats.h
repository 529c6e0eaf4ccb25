#pragma once
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBTaxStats; }

// "View Parish Tax Statistics": PAYE counts of the parishioners and the donations' total with the
// quarter of it to claim back, read from the whole file each time the window opens.
class TTBTaxStats : public TBScreen {
    Q_OBJECT
public:
    explicit TTBTaxStats(Session &session, QWidget *parent = nullptr);
    ~TTBTaxStats() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TTBTaxStats> ui;
};
