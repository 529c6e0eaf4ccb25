#pragma once
#include "settings/ServerAddress.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui { class TTBServerDlg; }

// Where the books are: the database file (the default) or a shared PostgreSQL server (host or
// socket folder, port, database, user). A password typed here is handed to the connection for
// this run only; the program never stores one.
class TTBServerDlg : public QDialog {
    Q_OBJECT
public:
    TTBServerDlg(const std::optional<ServerAddress> &current, QWidget *parent = nullptr);
    ~TTBServerDlg() override;

    // None for the database file.
    std::optional<ServerAddress> choice() const;
    QString password() const;
    // At start, when the server asks for a password nobody gave: only that box is asked for.
    void askPassword();

private slots:
    void EngineChange();

private:
    std::unique_ptr<Ui::TTBServerDlg> ui;
};
