#include "install/InitialRows.h"
#include "install/InstallationError.h"
#include "data/Sql.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <optional>
#include <QHash>
#include <QStringDecoder>

namespace InitialRows {

namespace {

constexpr int ParishNameWidth = 60;

struct Record {
    int line = 0;
    QStringList fields;

    bool blank() const
    {
        return std::all_of(fields.begin(), fields.end(), [](const QString &f) { return f.isEmpty(); });
    }
};

InstallationError listFault(const QString &source, int line, const QString &what)
{
    return InstallationError(QCoreApplication::translate("InitialRows", "The parish list \"%1\", line %2: %3.").arg(source, QString::number(line), what));
}

class CsvReader {
public:
    CsvReader(const QString &text, const QString &source) : m_text(text), m_source(source) {}

    QList<Record> records()
    {
        QList<Record> out;
        while (m_pos < m_text.size()) {
            Record r{m_line, readRecord()};
            if (!r.blank())
                out.append(r);
        }
        return out;
    }

private:
    bool atLineEnd() const { return m_text[m_pos] == '\n' || m_text[m_pos] == '\r'; }

    void skipLineEnd()
    {
        if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    QStringList readRecord()
    {
        QStringList fields;
        for (;;) {
            fields << readField();
            if (m_pos >= m_text.size())
                return fields;
            if (atLineEnd()) {
                skipLineEnd();
                return fields;
            }
            ++m_pos; // the comma
        }
    }

    QString readField()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '"')
            return readQuoted();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !atLineEnd())
            ++m_pos;
        return m_text.mid(start, m_pos - start).trimmed();
    }

    QString readQuoted()
    {
        const int startLine = m_line;
        QString value;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size())
                throw listFault(m_source, startLine, QCoreApplication::translate("InitialRows", "a quoted name has no closing quote"));
            const QChar c = m_text[m_pos];
            if (c == '"' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
                value += '"';
                m_pos += 2;
            } else if (c == '"') {
                ++m_pos;
                break;
            } else {
                if (c == '\n')
                    ++m_line;
                value += c;
                ++m_pos;
            }
        }
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] != ',' && !atLineEnd())
            throw listFault(m_source, m_line, QCoreApplication::translate("InitialRows", "there is text after a closing quote"));
        return value;
    }

    const QString &m_text;
    const QString &m_source;
    qsizetype m_pos = 0;
    int m_line = 1;
};

QString decode(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Spreadsheets on Windows save in the single-byte code page; its letters with fadas are Latin-1's.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Only a first line that names the two columns is a header; any other line is a parish.
bool isHeader(const Record &r)
{
    return r.fields.size() == 2 && r.fields[0].compare(QLatin1String("ParishID"), Qt::CaseInsensitive) == 0
           && r.fields[1].trimmed().compare(QLatin1String("ParishName"), Qt::CaseInsensitive) == 0;
}

// The parish on one line; nothing for the header line.
std::optional<ParishRow> parishOn(Record r, bool first, const QString &source)
{
    while (r.fields.size() > 2 && r.fields.last().isEmpty())
        r.fields.removeLast();
    if (first && isHeader(r))
        return std::nullopt;
    if (r.fields.size() != 2)
        throw listFault(source, r.line, QCoreApplication::translate("InitialRows", "expected a parish number and a name, separated by a comma"));
    bool ok = false;
    const int id = r.fields[0].toInt(&ok);
    if (!ok)
        throw listFault(source, r.line, QCoreApplication::translate("InitialRows", "\"%1\" is not a parish number").arg(r.fields[0]));
    if (id == SettingsStore::NoParish)
        throw listFault(source, r.line,
                        QCoreApplication::translate("InitialRows", "the number 255 means \"no parish selected\"; give this parish another number"));
    const QString name = r.fields[1].trimmed();
    if (name.isEmpty())
        throw listFault(source, r.line, QCoreApplication::translate("InitialRows", "parish %1 has no name").arg(id));
    if (name.size() > ParishNameWidth)
        throw listFault(source, r.line,
                        QCoreApplication::translate("InitialRows", "the name of parish %1 is longer than %2 characters").arg(id).arg(ParishNameWidth));
    return ParishRow{id, name};
}

QList<ParishRow> parishesFromText(const QString &text, const QString &source)
{
    const QList<Record> records = CsvReader(text, source).records();
    QList<ParishRow> rows;
    QHash<int, int> lineOf;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const std::optional<ParishRow> p = parishOn(records[i], i == 0, source);
        if (!p)
            continue;
        if (lineOf.contains(p->parishId))
            throw listFault(source, records[i].line, QCoreApplication::translate("InitialRows", "the parish number %1 is already used on line %2")
                                                         .arg(p->parishId).arg(lineOf[p->parishId]));
        lineOf.insert(p->parishId, records[i].line);
        rows.append(*p);
    }
    if (rows.isEmpty())
        throw InstallationError(QCoreApplication::translate("InitialRows", "The parish list \"%1\" holds no parishes.").arg(source));
    return rows;
}

} // namespace

QList<ParishRow> sampleDiocese()
{
    return {
        {1, QStringLiteral("St. Brigid's, Kilmore")},
        {2, QStringLiteral("Holy Cross, Ballyduff")},
        {3, QStringLiteral("Our Lady of Knock, Ardmore")},
        {4, QStringLiteral("St. Patrick's, Carrigbawn")},
        {5, QStringLiteral("St. Colmcille's, Drumlish")},
        {6, QStringLiteral("Sts. Peter and Paul, Ballinacurra")},
        {7, QStringLiteral("St. Kevin's, Glenmore")},
        {8, QStringLiteral("St. Mary's, Rathcoole")},
        {9, QStringLiteral("Immaculate Conception, Lisnagry")},
        {10, QStringLiteral("St. Fintan's, Clonmore")},
        {11, QStringLiteral("Church of the Assumption, Tullyallen")},
        {12, QStringLiteral("St. Ciarán's, Inis Meáin")},
        {13, QStringLiteral("St. Michael the Archangel, Ballymore")},
    };
}

QList<ParishRow> parishesFromCsv(const QString &path)
{
    QFile f(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!f.open(QIODevice::ReadOnly))
        throw InstallationError(QCoreApplication::translate("InitialRows", "The parish list \"%1\" cannot be read: %2.")
                                    .arg(shown, f.errorString()));
    return parishesFromText(decode(f.readAll()), shown);
}

QStringList expenditureCategories()
{
    return {
        QStringLiteral("Altar Supplies"),        QStringLiteral("Bank Charges"),
        QStringLiteral("Charitable Donations"),  QStringLiteral("Cleaning"),
        QStringLiteral("Diocesan Levy"),         QStringLiteral("Heating"),
        QStringLiteral("Insurance"),             QStringLiteral("Lighting"),
        QStringLiteral("Office and Stationery"), QStringLiteral("Parish Newsletter"),
        QStringLiteral("Printing"),              QStringLiteral("Repairs and Maintenance"),
        QStringLiteral("Salaries and Wages"),    QStringLiteral("Sundries"),
        QStringLiteral("Telephone"),             QStringLiteral("Water and Refuse"),
    };
}

void write(const QSqlDatabase &db, const QList<ParishRow> &parishes)
{
    SqlTransaction tx(db);
    Sql parish(db, "INSERT INTO Parishes (ParishID, ParishName) VALUES (:id, :name)");
    for (const ParishRow &p : parishes)
        parish.bind(":id", p.parishId).bind(":name", p.parishName).exec();
    Sql category(db, "INSERT INTO ExpCat (ExpCatName) VALUES (:name)");
    for (const QString &name : expenditureCategories())
        category.bind(":name", name).exec();
    tx.commit();
}

} // namespace InitialRows
