#include "ScriptedMessages.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A placeholder still in a box is a text built with an argument too few: the user would see "%1".
// Names and paths are shown in quotes, and what a user named may hold "%3" itself: those are not looked at.
void failOnPlaceholder(const QString &what)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    if (QString(what).remove(quoted).contains(placeholder))
        QTest::qFail(qPrintable("A message box shows an unfilled placeholder: " + what), __FILE__, __LINE__);
}

} // namespace

Messages::Answer ScriptedMessages::next(const QString &what)
{
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable("Unexpected message box: " + what), __FILE__, __LINE__);
        return Answer::Cancel;
    }
    return m_answers.dequeue();
}

Messages::Answer ScriptedMessages::show(const QString &title, const QString &text, Buttons buttons,
                                        Default byDefault)
{
    failOnPlaceholder(title + ": " + text);
    m_shown.append({title, text, buttons, false, byDefault});
    return next(title + ": " + text);
}

void ScriptedMessages::error(const QString &text)
{
    failOnPlaceholder(text);
    m_shown.append({QString(), text, Buttons::Ok, true});
    next("error: " + text);
}

const ScriptedMessages::Shown &ScriptedMessages::last() const
{
    static const Shown none;
    if (m_shown.isEmpty()) {
        QTest::qFail("A message box was expected and none came", __FILE__, __LINE__);
        return none;
    }
    return m_shown.constLast();
}
