#pragma once
#include "reports/ParishReports.h"
#include "reports/drawing/AddressLabels.h"
#include "ui/TBScreen.h"

#include <memory>
#include <optional>

namespace Ui { class TTBPrintRptsDlg; }
class OutputChooser;
class QButtonGroup;
class QLineEdit;

// "Print Reports": one page per family of reports (parishioners, funds, accounts, labels) and
// "Print", which runs the report of the page on top. The dialog stays open for the next report.
class TTBPrintRptsDlg : public TBScreen {
    Q_OBJECT
public:
    explicit TTBPrintRptsDlg(Session &session, QWidget *parent = nullptr);
    ~TTBPrintRptsDlg() override;

    // Tests answer "Output Options" through this; without it the dialog asks.
    void setOutputChooser(OutputChooser *chooser) { m_chooser = chooser; }
    const LabelSheet &labelValues() const { return m_labels; }

public slots:
    void PrRptTypeRGrpClick();
    void PrSelRgnChkClick();
    void PrSelValChkClick();
    void PrSelValZeroRBtnClick();
    void PrSelValGTRBtnClick();
    void PrSelValLTRBtnClick();
    void FdRptTypeRGrpClick();
    void PrSelFundChkClick();
    void PrSelLocalChkClick();
    void AtRptTypeRGrpClick();
    void PrSelAccountChkClick();
    void PrSelMonthChkClick();
    void PrLblSelRgnChkClick();
    void PrLblTypeRGrpClick();
    void CustomLabelButtonClick();
    void StandardLabelButtonClick();
    void PrPrintBtnClick();

private:
    void FormCreate();
    void connectControls();
    void connectLabelEdit(QLineEdit *edit, int LabelSheet::*value);
    void fillLists();
    void setStandardSize();
    void setCustomLabelsShown(bool shown);
    std::optional<PreparedReport> RvSystem1Print();
    LetterSelection letterSelection() const;
    PreparedReport addressLabels() const;
    std::optional<PreparedReport> accountsReport();

    std::unique_ptr<Ui::TTBPrintRptsDlg> ui;
    QButtonGroup *m_parishionerType;
    QButtonGroup *m_valueChoice;
    QButtonGroup *m_fundType;
    QButtonGroup *m_accountType;
    QButtonGroup *m_labelType;
    QButtonGroup *m_labelSort;
    LabelSheet m_labels;
    OutputChooser *m_chooser = nullptr;
};
