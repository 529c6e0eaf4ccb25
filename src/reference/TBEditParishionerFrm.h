#pragma once
#include "data/ParishionerStore.h"
#include "data/RegionStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

class QButtonGroup;
class OutputChooser;

namespace Ui { class TTBEditParishionerFrm; }

// The register of the current parish's active parishioners: a list in envelope or surname order
// with find as you type, the details of the chosen parishioner beside it, an add mode for a new
// parishioner, and removal, which only retires the row. Changed details are stored when another
// parishioner is chosen and when the screen closes.
class TTBEditParishionerFrm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBEditParishionerFrm(Session &session, QWidget *parent = nullptr);
    ~TTBEditParishionerFrm() override;

public slots:
    void AddPar1BtnClick();
    void AddPar2BtnClick();
    void RemvParBtnClick();
    void ParSortRgrpClick();
    void SearchEditChange(const QString &text);
    void Button1Click();
    void PAYECheckBoxClick(bool checked);
    void CsvBtnClick();
    void StandingOrderBtnClick();
    void HeldBtnClick();
    void EraseParBtnClick();
    // In place of the "Output Options" dialog (tests).
    void setOutputChooser(OutputChooser *chooser) { m_chooser = chooser; }

protected:
    void settlePending() override;

private:
    ParishionerStore::Order order() const;
    void ParGridRowChange(int row);
    void EtPrPrDSDataChange();
    void fillRegionList();
    // Reads the register in the order chosen.
    void reload();
    void fillGrid(QList<ParishionerListRow> rows);
    // A row into the list and the grid where the order puts it; gives its index.
    qsizetype insertRow(const ParishionerListRow &row);
    void removeRow(qsizetype index);
    void showRow(qsizetype index);
    void showEnvNo(int envNo);
    void highlight(qsizetype index);
    // The details of a parishioner of the list, as stored.
    ParishionerRow storedRow(int envNo) const;
    // After someone else's change: the stored details replace those shown, and the list takes the
    // row where its order puts it, or no more once it is retired or gone.
    void showStored();
    void loadDetails(const ParishionerRow &row);
    ParishionerRow editedRow() const;
    bool hasName() const;
    // Stores the changed details of the parishioner shown; true when something was stored
    // (the list then stands on the same parishioner, in its place for the order).
    bool storePending();
    void finishAdding();
    void setAddMode(bool adding);
    void markModified();

    std::unique_ptr<Ui::TTBEditParishionerFrm> ui;
    QButtonGroup *m_sortGroup;
    ParishionerStore m_store;
    RegionStore m_regions;
    ui::RowsModel<ParishionerListRow> *m_rows; // the list, in the grid's order
    qsizetype m_current = -1;         // the list row shown in the details
    ParishionerRow m_shown;           // the row shown, as read when chosen (the new row in add mode)
    int m_shownRegionIndex = 0;   // region list entry at loading
    bool m_modified = false;
    bool m_adding = false;
    bool m_loading = false;
    OutputChooser *m_chooser = nullptr;
};
