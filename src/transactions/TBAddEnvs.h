#pragma once
#include "data/DonationStore.h"
#include "ui/TBScreen.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

class OutputChooser;
struct ParishionerRow;
namespace Ui { class TTBAddEnvs; }

// Weekly envelope entry: one donation per envelope against one fund and one date, typed with
// the keyboard only (number, Tab, amount, Enter), with a check sheet and corrections of the day.
// The count and total of the envelopes entered for the fund and date stay in view, beside a
// counted total to reconcile them with before the envelopes are put away.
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
    // Looks the typed envelope up; false, after the standard error box, when it is not a number.
    bool EnvNoEditExit();
    void AddBtnClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void CountedTotalEditChange();

private:
    void FormCreate();
    void loadFunds();
    void startPendingRow();
    // The boxes' texts as the readers take them; a text that is not a value is a ConversionError.
    int typedEnvNo() const;
    std::optional<Money> typedAmount() const;
    QDate typedDate() const;
    std::optional<Money> typedCount() const;
    // Runs a box's reader; a refusal is shown in the standard error box and the cursor goes back
    // to the box.
    bool accepted(QWidget *box, const std::function<void()> &read);
    void showOwner(const std::optional<ParishionerRow> &owner);
    // Reads the fund's and date's envelopes again and shows their count, total and difference.
    void showBatch();
    // Another fund or date: its batch, and no counted total yet.
    void newBatch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    std::unique_ptr<Ui::TTBAddEnvs> ui;
    int m_selectedFundId = 0;
    EnvelopeBatch m_batch;
    OutputChooser *m_outputChooser = nullptr;
};
