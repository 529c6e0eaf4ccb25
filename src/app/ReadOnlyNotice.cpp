#include "app/ReadOnlyNotice.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>

namespace {

// Looking and printing still work on such a file, so the work menus stay on.
const char *const ReadOnlyText = QT_TRANSLATE_NOOP("ReadOnlyNotice",
    "The database file \"%1\" cannot be changed: the file, or its folder, is read-only. Its information can be "
    "looked at and printed, but nothing new can be stored in it.\r\n\r\nTo work in it, allow changes to the file "
    "and its folder (or ask whoever looks after this computer to), then start Tithebook again.");

} // namespace

void announceReadOnly(Session &session)
{
    if (session.data.isOpen() && session.data.isReadOnly())
        session.messages.show(QCoreApplication::translate("ReadOnlyNotice", "Database file read-only"),
                              QCoreApplication::translate("ReadOnlyNotice", ReadOnlyText).arg(session.data.fileName()),
                              Messages::Buttons::Ok);
}
