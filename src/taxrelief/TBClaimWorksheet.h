#pragma once
#include "taxrelief/ReliefReports.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

class OutputChooser;
namespace Ui { class TTBClaimWorksheet; }

// Tax Relief / Claim Worksheet: for a tax year, one line per certified donor not yet claimed for,
// with the claim's totals; printed, saved as a CSV file for Revenue's upload, and recorded once
// the claim is sent. A warning names the years whose claims must go in by the end of this year.
class TTBClaimWorksheet : public TBScreen {
    Q_OBJECT
public:
    explicit TTBClaimWorksheet(Session &session, QWidget *parent = nullptr);
    ~TTBClaimWorksheet() override;

    void setChooser(OutputChooser *chooser) { m_chooser = chooser; }

public slots:
    void TaxYearSpinChange(int year);
    void PrintBtnClick();
    void CsvBtnClick();
    void RecordBtnClick();

private:
    std::unique_ptr<Ui::TTBClaimWorksheet> ui;
    OutputChooser *m_chooser = nullptr;
    TaxYear::Worksheet m_sheet;
    ui::RowsModel<ClaimLineRow> *m_lines;  // the sheet's lines as the grid shows them
};
