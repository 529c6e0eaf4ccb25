#include "exchange/logic/CsvFile.h"

#include "data/DateCodec.h"
#include "data/FileAccess.h"
#include "data/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace CsvFile {

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool looksLikeFormula(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    if (text.isEmpty() || !QStringLiteral("=+-@").contains(text.front()))
        return false;
    return !number.match(text).hasMatch();
}

QString line(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &f : fields)
        written << field(f);
    return written.join(',');
}

} // namespace

QString date(const QDate &day) { return day.isValid() ? DateCodec::display(day) : QString(); }

QString field(const QString &text)
{
    const QString guarded = looksLikeFormula(text) ? '\'' + text : text;
    static const QRegularExpression special(QStringLiteral("[\",\r\n]"));
    if (!guarded.contains(special))
        return guarded;
    return '"' + QString(guarded).replace('"', QStringLiteral("\"\"")) + '"';
}

QString unguarded(const QString &text)
{
    if (text.startsWith('\'') && looksLikeFormula(text.mid(1)))
        return text.mid(1);
    return text;
}

QByteArray text(const Table &table)
{
    QString all = line(table.headings) + QStringLiteral("\r\n");
    for (const QStringList &fields : table.rows)
        all += line(fields) + QStringLiteral("\r\n");
    return ByteOrderMark + all.toUtf8();
}

void save(const QString &path, const Table &table, const QString &databaseFile)
{
    QSaveFile file(path);
    const QByteArray bytes = text(table);
    const auto failed = [&] {
        return FileError(QCoreApplication::translate("CsvFile", "The file \"%1\" could not be written: %2.")
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!FileAccess::openPrivately(file))
        throw failed();
    FileAccess::likeDatabase(file, databaseFile, path);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw failed();
}

} // namespace CsvFile
