#pragma once
#include "data/ParishionerStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <QList>
#include <memory>
#include <optional>

namespace Ui { class TTBDonByPar1; }
class OutputChooser;
class QButtonGroup;

// "View Individual Contributions": the parish's parishioners in envelope or surname order with
// find as you type, and "View Statement", which prints the selected parishioner's statements of
// donations, one for each year in which the envelope has donations.
class TTBDonByPar1 : public TBScreen {
    Q_OBJECT
public:
    explicit TTBDonByPar1(Session &session, QWidget *parent = nullptr);
    ~TTBDonByPar1() override;

    // Tests answer "Output Options" through this; without it the dialog asks.
    void setOutputChooser(OutputChooser *chooser) { m_chooser = chooser; }
    // The selected parishioner's envelope number; 0 when the parish has none.
    int selectedEnvNo() const;

public slots:
    void ParSortRGrpClick();
    void SearchEditChange(const QString &text);
    void Button1Click();
    void BitBtn1Click();

private:
    void FormCreate();
    bool byEnvelope() const;
    // Reads the parish's register in envelope order.
    void loadParishioners();
    // The register in the order chosen; surname order is made from envelope order once.
    const QList<ParishionerListRow> &rowsInOrder();
    void showParishioners();
    void selectRow(int row);
    int rowAtOrAfter(const QString &text) const;
    const QList<ParishionerListRow> &shownRows() const { return m_model->rows(); }

    std::unique_ptr<Ui::TTBDonByPar1> ui;
    ui::RowsModel<ParishionerListRow> *m_model;
    QButtonGroup *m_sortGroup;
    QList<ParishionerListRow> m_byEnvelope;
    std::optional<QList<ParishionerListRow>> m_bySurname;
    OutputChooser *m_chooser = nullptr;
};
