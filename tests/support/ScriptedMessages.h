#pragma once
#include "core/Messages.h"

#include <QList>
#include <QQueue>

// Answers message boxes from a queue and records each one; a box nobody expected fails the test,
// and so do a box that still shows a placeholder ("%1") and asking for the last box when none came.
class ScriptedMessages : public Messages {
public:
    struct Shown {
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        bool isError = false;
        Default byDefault = Default::Accept;  // the button Enter would press
    };

    // Queue the answer for the next box (an error box takes any answer, conventionally Ok).
    ScriptedMessages &answer(Answer a) { m_answers.enqueue(a); return *this; }
    ScriptedMessages &expectError() { return answer(Answer::Ok); }

    Answer show(const QString &title, const QString &text, Buttons buttons, Default byDefault) override;
    void error(const QString &text) override;

    const QList<Shown> &shown() const { return m_shown; }
    // The latest box; when there was none the test fails and an empty record comes back.
    const Shown &last() const;
    bool allAnswered() const { return m_answers.isEmpty(); }
    qsizetype unusedAnswers() const { return m_answers.size(); }
    void clear() { m_shown.clear(); m_answers.clear(); }

private:
    Answer next(const QString &what);
    QQueue<Answer> m_answers;
    QList<Shown> m_shown;
};
