#pragma once
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBFundTransaxFrm; }

// Money credited to a fund other than in a numbered envelope: loose collections and
// corrections of a fund's total, stored as donations without a parishioner.
class TTBFundTransaxFrm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBFundTransaxFrm(Session &session, QWidget *parent = nullptr);
    ~TTBFundTransaxFrm() override;

public slots:
    void FundNameComboChange(int index);
    void AddThisBtnClick();

private:
    void FormCreate();
    // The envelope marker of the chosen transaction type.
    int envelopeMarker() const;

    std::unique_ptr<Ui::TTBFundTransaxFrm> ui;
    int m_fundId = 0; // 0 until a fund is chosen
};
