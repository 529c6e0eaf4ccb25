#pragma once
#include "data/RegionStore.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBRegionEdit; }

// The current parish's regions in a grid typed into directly. A changed row is stored when
// another row is chosen, on "Add New" and on closing; every store re-reads the list and
// stands on its first row.
class TTBRegionEdit : public TBScreen {
    Q_OBJECT
public:
    explicit TTBRegionEdit(Session &session, QWidget *parent = nullptr);
    ~TTBRegionEdit() override;

public slots:
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void settlePending() override;

private:
    void DBGrid1RowChange(int currentRow, int previousRow);
    int currentRow() const;
    // Stores the grid row if it is new or its name changed; a new row without a name is
    // dropped instead. True when something was stored (the list is then re-read).
    bool storeRow(int row);
    void reload(int row = 0);
    void dropNewRow(int row);
    void commitOpenEditor();
    void standOn(int row);

    std::unique_ptr<Ui::TTBRegionEdit> ui;
    RegionStore m_store;
    ui::RowsModel<RegionRow> *m_regions;
    bool m_rebuilding = false;
};
