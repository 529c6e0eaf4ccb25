#pragma once
#include "data/ParishionerStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBInactiveParFrm; }

// The retired parishioners of every parish in the database, and the way back for one removed
// in error: restoring makes the row active again with its old envelope number.
class TTBInactiveParFrm : public TBScreen {
    Q_OBJECT
public:
    explicit TTBInactiveParFrm(Session &session, QWidget *parent = nullptr);
    ~TTBInactiveParFrm() override;

public slots:
    void BitBtn3Click();
    void CsvBtnClick();

private:
    void reload(int row);
    void sizeColumns();

    std::unique_ptr<Ui::TTBInactiveParFrm> ui;
    ParishionerStore m_store;
    ui::RowsModel<ParishionerRow> *m_rows;
};
