#include "ScriptedFileDialogs.h"

#include <QTest>

QString ScriptedFileDialogs::next(const Request &request)
{
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable("Unexpected file dialog: " + request.title), __FILE__, __LINE__);
        return {};
    }
    return m_answers.dequeue();
}
