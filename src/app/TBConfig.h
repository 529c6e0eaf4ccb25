#pragma once
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBConfig; }

// File / Configure: which database file the data source opens, the parish this installation
// administers (chosen once), and the last backup. Creating it decides SetupIncomplete afresh.
class TTBConfig : public TBScreen {
    Q_OBJECT
public:
    explicit TTBConfig(Session &session, QWidget *parent = nullptr);
    ~TTBConfig() override;

private slots:
    void DBChangeBtnClick();
    void ParishChangeBtnClick();

private:
    void FormCreate();
    void showParish();
    void showBackup();
    void changeDatabase();
    // The reason the file cannot be the database file, or empty; a long check shows its progress.
    QString checkFile(const QString &path);
    void pointDataSourceAt(const QString &path);
    void changeParish();

    std::unique_ptr<Ui::TTBConfig> ui;
};
