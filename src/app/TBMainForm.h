#pragma once
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "ui/Guarded.h"
#include "ui/ScreenStyle.h"
#include "core/Session.h"

class QLabel;
class QAction;
namespace Ui { class TTBMainForm; }

// The hub: the parish and accounting-year strip, the two large buttons, the menu that opens
// every screen, and the status bar. Creating it runs the set-up check.
class TTBMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TTBMainForm(Session &session, QWidget *parent = nullptr);
    ~TTBMainForm() override;

    QLabel *statusPanel(int index) const;
    void setStatusText(int panel, const QString &text);

public slots:
    // Without a data source, after the start-up's message: the first-start window, then, once it
    // has made or found the database file, File / Configure to choose the parish.
    void offerFirstStart();
    // Ends the program when asked from outside (a logout, a shutdown, Ctrl+C in a terminal) as its
    // user would: each open screen closed as by its close box, so it settles what is being typed,
    // long work let finish, then this window closed as by its close box.
    void closeForExit();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void AccYearSpinEditChange(int year);
    void HelpLevelClick(int level);
    void Configure1Click();
    void Archive1Click();
    void ArchivedYear1Click();
    void DioceseSummary1Click();
    void Backup1Click();
    void Restore1Click();

private:
    void FormCreate();
    // Opens the books; a server that asks for a password nobody gave has it asked for.
    void openAskingPassword();
    void checkDataSource(QString &heading, QStringList &lines);
    void checkParish(QString &heading, QStringList &lines);
    void showHelpLevel(int level);
    void setWorkEnabled(bool enabled);
    void showCurrentParish();
    void connectMenu();
    void writeHelpLevel();
    void enableWorkWhenReady();
    void finishInterruptedArchive();
    void showArchiveInUse();
    void refuseFileInUse();
    void databaseChecked();
    void restoreFrom(const QString &backup);
    void showAccountYearInUse();

    // An import of a CSV file: the file asked for, then its preview, check and import.
    template <typename Job>
    void runImport();

    // Creates the screen anew, colours it, shows it modally and releases it.
    template <typename Screen>
    void openScreen()
    {
        ui::guarded(session.messages, [this] {
            showAccountYearInUse();
            Screen screen(session, this);
            ui::prepareScreen(&screen, session);
            screen.exec();
        });
    }

    Session &session;
    std::unique_ptr<Ui::TTBMainForm> ui;
    QList<QLabel *> m_panels;
    QString m_caption;
    // The windows closeForExit() has asked to close; one still open when asked again is dropped.
    QList<QPointer<QWidget>> m_askedToClose;
};
