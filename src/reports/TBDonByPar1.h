#pragma once
#include "data/ParishionerStore.h"
#include "ui/TBScreen.h"

#include <QList>
#include <memory>

namespace Ui { class TTBDonByPar1; }
class OutputChooser;
class QButtonGroup;
class QStandardItemModel;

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
    void loadParishioners();
    void showParishioners();
    void selectRow(int row);
    int rowAtOrAfter(const QString &text) const;

    std::unique_ptr<Ui::TTBDonByPar1> ui;
    QStandardItemModel *m_model;
    QButtonGroup *m_sortGroup;
    QList<ParishionerRow> m_rows;  // in the order shown
    OutputChooser *m_chooser = nullptr;
};
