#pragma once
#include "core/FileDialogs.h"

#include <QList>
#include <QQueue>

// Answers file dialogs from a queue of paths (empty text: the user cancels) and records requests.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs &answer(const QString &path) { m_answers.enqueue(path); return *this; }
    QString openFile(const Request &request) override { return next(request); }
    QString saveFile(const Request &request) override { return next(request); }
    const QList<Request> &requests() const { return m_requests; }
    qsizetype unusedAnswers() const { return m_answers.size(); }

private:
    QString next(const Request &request);
    QQueue<QString> m_answers;
    QList<Request> m_requests;
};

#include "core/Help.h"
#include <QStringList>

// Records the help topics asked for.
class RecordingHelp : public Help {
public:
    void showTopic(const QString &topic) override { topics << topic; }
    QStringList topics;
};
