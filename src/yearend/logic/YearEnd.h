#pragma once
#include "core/StepReport.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

struct Session;

// Archive creation: the archived years move from the current file to an archive file of their
// own, never lost and never left in both. The archive is written beside its final name,
// stripped, checked against the current file and renamed into place; only then is it recorded
// and the current file stripped, in one transaction. A run stopped after the archive was
// recorded is finished before anything else at the next start or the next archive. On a shared
// server the archive is a schema of the server's, and its copy, check and strip one transaction.
class YearEnd {
    Q_DECLARE_TR_FUNCTIONS(YearEnd)
public:
    YearEnd(Session &session, StepReport report = {});

    // The whole archive creation for the year two before the accounting year; true when an
    // archive was made. Refusals are shown as messages; a failure is thrown with its reason.
    bool CreateArchiveFile();
    // Removes the years after the archive year from the archive copy.
    static void StripArchiveOfCurrentData(const QString &archiveCopy, int archiveYear);
    // Removes the archived years from the current file, then offers envelope numbers for re-use.
    void StripCurrentDBOfArchiveData(int archiveYear);

    // Finishes a run that recorded its archive and stopped before the current file was
    // stripped; true when it did. A list of archives whose count names a missing entry is put
    // right first, and the user told.
    bool finishInterruptedArchive();

    // The question before an archive: N archives so far, the last of year last.
    static QString question(int archiveCount, int last, int archiveYear);

private:
    void step(const QString &name) const;
    void buildArchive(const QString &current, const QString &archive, int year);
    void archiveOnServer(int year);
    std::optional<int> parishScope() const;
    void offerEnvelopesForReuse();
    void repairArchiveList();
    bool refused(const QString &text);

    Session &session;
    StepReport m_report;
};
