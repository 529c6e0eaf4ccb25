#pragma once
#include "ui/TBScreen.h"

#include <memory>
#include <optional>

class OutputChooser;
struct ParishionerRow;
namespace Ui { class TTBAddEnvs; }

// Weekly envelope entry: one donation per envelope against one fund and one date, typed with
// the keyboard only (number, Tab, amount, Enter), with a check sheet and corrections of the day.
class TTBAddEnvs : public TBScreen {
    Q_OBJECT
public:
    explicit TTBAddEnvs(Session &session, QWidget *parent = nullptr);
    ~TTBAddEnvs() override;

    int selectedFundId() const { return m_selectedFundId; }
    // In place of the "Output Options" dialog (tests).
    void setOutputChooser(OutputChooser *chooser) { m_outputChooser = chooser; }

private slots:
    void FundsComboChange(int index);
    void EnvNoEditExit();
    void AddBtnClick();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The row being typed, as its boxes last wrote it.
    struct Pending {
        int envNo = 0;                  // 0 when the box is empty
        std::optional<double> amount;   // empty when the box is empty
    };

    void FormCreate();
    void loadFunds();
    void startPendingRow();
    // Writes a box's text into the pending row (and looks the envelope up on leaving its box);
    // false, after a message, when the text is not a number.
    bool leaveBox(QWidget *box);
    bool readEnvNo();
    bool readAmount();
    // Leaves the box that has the focus for target, as a click on target would.
    bool moveFocusTo(QWidget *target);
    void focusQuietly(QWidget *box);
    void showOwner(const std::optional<ParishionerRow> &owner);
    bool isEntryBox(QObject *object) const;

    std::unique_ptr<Ui::TTBAddEnvs> ui;
    Pending m_pending;
    int m_selectedFundId = 0;
    OutputChooser *m_outputChooser = nullptr;
    bool m_movingFocus = false;
};
