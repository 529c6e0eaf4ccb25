#pragma once
#include <QDialog>
#include <memory>

#include "core/Session.h"

namespace Ui { class TSelArchYr; }

// Chooses the archived year the whole program shows, or takes it back to the current data.
class TSelArchYr : public QDialog {
    Q_OBJECT
public:
    explicit TSelArchYr(Session &session, QWidget *parent = nullptr);
    ~TSelArchYr() override;

    static constexpr const char *NoArchivesText = QT_TR_NOOP("No Archived years available.");

private slots:
    void Button1Click();
    void Button3Click();

private:
    void FormCreate();
    void useArchive(int year);

    Session &session;
    std::unique_ptr<Ui::TSelArchYr> ui;
};
