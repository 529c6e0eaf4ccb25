#pragma once
#include "taxrelief/ReliefReports.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

class OutputChooser;
namespace Ui { class TTBTaxYearFrm; }

// Tax Relief / The Year's Donors: every donor of the parish whose gifts dated in the tax year
// come to the threshold or more, in four groups with their totals; the list printed, the letters
// that ask for a certificate, and the letters that renew the enduring ones ending with the year.
class TTBTaxYearFrm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBTaxYearFrm(Session &session, QWidget *parent = nullptr);
    ~TTBTaxYearFrm() override;

    // In place of "Output Options" (tests).
    void setChooser(OutputChooser *chooser) { m_chooser = chooser; }

    // A line of the list under the name of its group.
    struct GroupLine {
        QString group;
        TaxYear::ListLine line;
    };

public slots:
    void TaxYearSpinChange(int year);
    void PrintListBtnClick();
    void LettersBtnClick();
    void RenewalBtnClick();

private:
    std::unique_ptr<Ui::TTBTaxYearFrm> ui;
    OutputChooser *m_chooser = nullptr;
    TaxYear::YearList m_list;
    ui::RowsModel<GroupLine> *m_lines;
};
