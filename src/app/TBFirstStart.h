#pragma once
#include "ui/TBScreen.h"

#include <memory>

struct InstallationOptions;
namespace Ui { class TTBFirstStart; }

// The first start without a database file: make a new parish database, use a database file
// made earlier, or try the demo parish, each as the installation step tithebook-setup does it.
// Accepted once the data source names the database file; the parish is chosen next, under
// File / Configure.
class TTBFirstStart : public TBScreen {
    Q_OBJECT
public:
    explicit TTBFirstStart(Session &session, QWidget *parent = nullptr);
    ~TTBFirstStart() override;

    static constexpr const char *HelpTopic = "TBFirstStart";

private slots:
    void NewDbBtnClick();
    void ExistingDbBtnClick();
    void DemoBtnClick();
    void CsvBrowseBtnClick();
    void CsvParishesRadioToggled(bool checked);

private:
    void createNew();
    void useExisting();
    void makeDemo();
    // True once a CSV file is chosen; false when the user cancels.
    bool chooseCsv();
    // False, having said so, when a file is in the way: a parish's books are never replaced here.
    bool nothingInTheWay(const QString &path);
    void install(const InstallationOptions &options, const QString &done);

    std::unique_ptr<Ui::TTBFirstStart> ui;
};
