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
    void ServerBtnClick();
    void ParishChangeBtnClick();

private:
    void FormCreate();
    void showParish();
    void showBackup();
    void changeDatabase();
    void changeServer();
    // What the top box shows: the database file, or the server's database.
    void showWhere();
    // The reason the file cannot be the database file, or empty; a long check shows its progress.
    QString checkFile(const QString &path);
    void pointDataSourceAt(const QString &path);
    void changeParish();

    std::unique_ptr<Ui::TTBConfig> ui;
};
