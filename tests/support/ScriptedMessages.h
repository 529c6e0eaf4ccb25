#pragma once
#include "core/Messages.h"

#include <QList>
#include <QQueue>

// Answers message boxes from a queue and records each one; a box nobody expected fails the test.
class ScriptedMessages : public Messages {
public:
    struct Shown {
        QString title;
        QString text;
        Buttons buttons;
        bool isError;
        Default byDefault = Default::Accept;  // the button Enter would press
    };

    // Queue the answer for the next box (an error box takes any answer, conventionally Ok).
    ScriptedMessages &answer(Answer a) { m_answers.enqueue(a); return *this; }
    ScriptedMessages &expectError() { return answer(Answer::Ok); }

    Answer show(const QString &title, const QString &text, Buttons buttons, Default byDefault) override;
    void error(const QString &text) override;

    const QList<Shown> &shown() const { return m_shown; }
    const Shown &last() const { return m_shown.constLast(); }
    bool allAnswered() const { return m_answers.isEmpty(); }
    void clear() { m_shown.clear(); m_answers.clear(); }

private:
    Answer next(const QString &what);
    QQueue<Answer> m_answers;
    QList<Shown> m_shown;
};
