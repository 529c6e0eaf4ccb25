#include "exchange/TBImportPreview.h"
#include "ui_TBImportPreview.h"

#include "core/FileDialogs.h"
#include "data/Money.h"
#include "data/TBDataMod.h"
#include "exchange/logic/CsvFile.h"
#include "ui/HelpPanel.h"
#include "ui/ProgressWindow.h"
#include "ui/ScreenStyle.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>

#include <algorithm>

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBImportPreview", "Check that the rows below look " "as they do in the spreadsheet. "
     "If the letters look wrong, " "choose the other encoding; if " "the fields run together, the " "other separator.")},
    {QT_TRANSLATE_NOOP("TTBImportPreview", "Over each column choose the " "field it fills, or 'Not used'.")},
    {QT_TRANSLATE_NOOP("TTBImportPreview", "Click 'Check' to read the whole " "file: every row that cannot be "
     "brought in is listed with its " "line and the reason. Nothing " "is stored yet.")},
    {QT_TRANSLATE_NOOP("TTBImportPreview", "Click 'Import' to store the " "other rows, all together. " "Cancel stores nothing.")},
};

constexpr int MaxColumnWidth = 260;
constexpr int ComboChars = 12;
constexpr int RowsPerStep = 500;

// Headings compared as a user means them: "Envelope No." is "envelope no", "E-mail" is "email".
QString comparable(const QString &heading)
{
    QString out;
    for (const QChar c : heading)
        if (c.isLetterOrNumber())
            out += c.toCaseFolded();
    return out;
}

bool looksLikeData(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[-+€]?\\s*[0-9][0-9.,/ -]*$"));
    return number.match(text.trimmed()).hasMatch();
}

} // namespace

TTBImportPreview::TTBImportPreview(Session &session, ImportJob &job, const QString &path, QWidget *parent)
    : TBScreen(session, {Session::Basic, 900, job.helpTopic()}, parent),
      ui(std::make_unique<Ui::TTBImportPreview>()), m_job(job), m_fields(job.fields()), m_reader(path),
      m_comboView(nullptr), m_preview(new QStandardItemModel(this)),
      m_refusals(new ui::RowsModel<ImportRefusal>(
          {{tr("Line"), [](const ImportRefusal &r) { return QVariant(QString::number(r.line)); }, {},
            Qt::AlignRight | Qt::AlignVCenter},
           {tr("Reason"), [](const ImportRefusal &r) { return QVariant(r.reason); }, {}}},
          this))
{
    ui->setupUi(this);
    setWindowTitle(job.title());
    initConventions(ui->HelpBtn, nullptr);
    helpPanel()->setHelpParagraphs("TTBImportPreview", HelpText);

    ui->FileNameText->setText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    ui->SeparatorCombo->setCurrentIndex(m_reader.separator() == u';' ? 1 : 0);
    ui->EncodingCombo->setCurrentIndex(m_reader.encoding() == CsvReader::Encoding::Utf8 ? 0 : 1);
    ui->PreviewGrid->setModel(m_preview);
    ui->PreviewGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ui->RefusalGrid->setModel(m_refusals);
    for (QTableView *grid : {ui->PreviewGrid, ui->RefusalGrid})
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    ui->RefusalGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->ColumnStrip->setFixedHeight(QComboBox().sizeHint().height());
    m_comboView = new QWidget(ui->ColumnStrip);

    showPreview();
    ui->HeadingsChk->setChecked(looksLikeHeadings());
    showPreview();
    makeColumnCombos(m_columns);
    const QList<int> remembered = m_job.rememberedColumns(m_headings);
    if (remembered.size() == m_columns) {
        for (int c = 0; c < m_columns; ++c)
            m_columnCombos[c]->setCurrentIndex(remembered[c] + 1);
    } else {
        guessColumns(m_headings);
    }
    uncheck();

    const auto formatChanged = [this] {
        guard([this] {
            readFormat();
            ui->HeadingsChk->setChecked(looksLikeHeadings());
            showPreview();
            makeColumnCombos(m_columns);
            guessColumns(m_headings);
        });
        uncheck();
    };
    connect(ui->SeparatorCombo, &QComboBox::activated, this, formatChanged);
    connect(ui->EncodingCombo, &QComboBox::activated, this, formatChanged);
    connect(ui->HeadingsChk, &QCheckBox::clicked, this, [this] {
        guard([this] {
            showPreview();
            if (m_columns != m_columnCombos.size())
                makeColumnCombos(m_columns);
            if (ui->HeadingsChk->isChecked())
                guessColumns(m_headings);
        });
        uncheck();
    });
    connect(ui->CheckBtn, &QPushButton::clicked, this, &TTBImportPreview::CheckBtnClick);
    connect(ui->ImportBtn, &QPushButton::clicked, this, &TTBImportPreview::ImportBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->PreviewGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeColumnCombos(); });
    connect(ui->PreviewGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeColumnCombos(); });
}

TTBImportPreview::~TTBImportPreview() = default;

bool TTBImportPreview::run(Session &session, ImportJob &job, QWidget *parent)
{
    if (!session.data.mayStore()) {
        session.messages.show(tr("Action not permitted"), session.data.changeRefusal(), Messages::Buttons::Ok);
        return false;
    }
    const QString path = session.files.openFile(
        {job.title(), {}, tr("CSV files (*.csv *.txt);;All files (*)"), QStringLiteral("csv"), false});
    if (path.isEmpty())
        return false;
    bool stored = false;
    ui::guarded(session.messages, [&] {
        TTBImportPreview preview(session, job, path, parent);
        ui::prepareScreen(&preview, session);
        stored = preview.exec() == QDialog::Accepted;
    });
    return stored;
}

QList<int> TTBImportPreview::columnFields() const
{
    QList<int> fields;
    for (const QComboBox *combo : m_columnCombos)
        fields.append(combo->currentIndex() - 1);
    return fields;
}

void TTBImportPreview::readFormat()
{
    m_reader.setSeparator(ui->SeparatorCombo->currentIndex() == 1 ? u';' : u',');
    m_reader.setEncoding(ui->EncodingCombo->currentIndex() == 1 ? CsvReader::Encoding::Windows1252
                                                                : CsvReader::Encoding::Utf8);
}

// The first rows only: a file of any length opens at once.
void TTBImportPreview::showPreview()
{
    m_preview->clear();
    m_firstRows.clear();
    m_headings.clear();
    m_reader.restart();
    const bool headings = ui->HeadingsChk->isChecked();
    CsvReader::Row row;
    while (m_firstRows.size() < PreviewRows + 1 && m_reader.next(row))
        m_firstRows.append(row);
    if (headings && !m_firstRows.isEmpty())
        m_headings = m_firstRows.first().fields;

    m_columns = 0;
    for (const CsvReader::Row &r : std::as_const(m_firstRows))
        m_columns = std::max(m_columns, int(r.fields.size()));
    m_preview->setColumnCount(m_columns);
    QStringList headers;
    for (int c = 0; c < m_columns; ++c)
        headers << (c < m_headings.size() && !m_headings[c].trimmed().isEmpty() ? m_headings[c]
                                                                                  : tr("Column %1").arg(c + 1));
    m_preview->setHorizontalHeaderLabels(headers);
    const qsizetype first = headings ? 1 : 0;
    QStringList lines;
    for (qsizetype i = first; i < m_firstRows.size() && i < first + PreviewRows; ++i) {
        QList<QStandardItem *> cells;
        for (const QString &field : m_firstRows[i].fields)
            cells.append(new QStandardItem(QString(field).replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "))));
        m_preview->appendRow(cells);
        lines << QString::number(m_firstRows[i].line);
    }
    m_preview->setVerticalHeaderLabels(lines);
}

// Looks like headings: a field names a field of the import, or the first line holds no number
// where the next holds one.
bool TTBImportPreview::looksLikeHeadings() const
{
    if (m_firstRows.isEmpty())
        return false;
    const QStringList &first = m_firstRows.first().fields;
    for (const QString &text : first) {
        const QString heading = comparable(text);
        for (const ImportField &f : m_fields)
            if (heading == comparable(f.name)
                || std::any_of(f.headings.begin(), f.headings.end(),
                               [&](const QString &h) { return heading == comparable(h); }))
                return true;
    }
    if (m_firstRows.size() < 2 || std::any_of(first.begin(), first.end(), looksLikeData))
        return false;
    const QStringList &second = m_firstRows[1].fields;
    return std::any_of(second.begin(), second.end(), looksLikeData);
}

void TTBImportPreview::makeColumnCombos(int columns)
{
    qDeleteAll(m_columnCombos);
    m_columnCombos.clear();
    QStringList choices{tr("Not used")};
    for (const ImportField &f : m_fields)
        choices << f.name;
    QWidget *before = ui->HeadingsChk;
    for (int c = 0; c < columns; ++c) {
        auto *combo = new QComboBox(m_comboView);
        combo->setObjectName(QStringLiteral("ColumnCombo%1").arg(c));
        combo->addItems(choices);
        combo->setToolTip(tr("The field that column %1 of the file fills").arg(c + 1));
        combo->setAccessibleName(tr("Field of column %1").arg(c + 1));
        // Narrow columns: the list that drops down shows the fields' whole names.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(ComboChars);
        combo->installEventFilter(this);
        connect(combo, &QComboBox::activated, this, [this, c] { columnChosen(c); });
        setTabOrder(before, combo);
        before = combo;
        combo->show();
        m_columnCombos.append(combo);
    }
    setTabOrder(before, ui->PreviewGrid);
    ui->ColumnsLabel->setBuddy(m_columnCombos.isEmpty() ? static_cast<QWidget *>(ui->PreviewGrid) : m_columnCombos.first());

    QTableView *grid = ui->PreviewGrid;
    grid->resizeColumnsToContents();
    for (int c = 0; c < columns; ++c)
        grid->setColumnWidth(c, std::clamp(grid->columnWidth(c), m_columnCombos[c]->sizeHint().width(),
                                           std::max(MaxColumnWidth, m_columnCombos[c]->sizeHint().width())));
    placeColumnCombos();
}

// Each choice sits over its column, moving as the grid scrolls; the strip clips them at the
// grid's edges, never over its line numbers.
void TTBImportPreview::placeColumnCombos()
{
    QTableView *grid = ui->PreviewGrid;
    const int left = grid->x() - ui->ColumnStrip->x() + grid->frameWidth() + grid->verticalHeader()->width();
    const int height = ui->ColumnStrip->height();
    m_comboView->setGeometry(left, 0, grid->viewport()->width(), height);
    for (int c = 0; c < m_columnCombos.size(); ++c)
        m_columnCombos[c]->setGeometry(grid->horizontalHeader()->sectionViewportPosition(c), 0, grid->columnWidth(c),
                                       height);
}

// A choice reached by Tab brings its column into view.
bool TTBImportPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const int column = int(m_columnCombos.indexOf(static_cast<QComboBox *>(watched)));
        if (column >= 0) {
            QTableView *grid = ui->PreviewGrid;
            QScrollBar *bar = grid->horizontalScrollBar();
            const int start = grid->horizontalHeader()->sectionPosition(column);
            const int end = start + grid->columnWidth(column);
            if (start < bar->value())
                bar->setValue(start);
            else if (end > bar->value() + grid->viewport()->width())
                bar->setValue(std::min(start, end - grid->viewport()->width()));
        }
    }
    return TBScreen::eventFilter(watched, event);
}

// A field fills one column: choosing it here takes it from the column that had it.
void TTBImportPreview::columnChosen(int column)
{
    const int chosen = m_columnCombos[column]->currentIndex();
    for (int c = 0; c < m_columnCombos.size(); ++c)
        if (c != column && chosen > 0 && m_columnCombos[c]->currentIndex() == chosen)
            m_columnCombos[c]->setCurrentIndex(0);
    uncheck();
}

void TTBImportPreview::guessColumns(const QStringList &headings)
{
    QList<bool> taken(m_fields.size(), false);
    for (int c = 0; c < m_columnCombos.size(); ++c) {
        int field = -1;
        const QString heading = c < headings.size() ? comparable(headings[c]) : QString();
        for (int f = 0; f < m_fields.size() && field < 0 && !heading.isEmpty(); ++f) {
            if (taken[f])
                continue;
            const QStringList &alike = m_fields[f].headings;
            if (heading == comparable(m_fields[f].name)
                || std::any_of(alike.begin(), alike.end(), [&](const QString &h) { return heading == comparable(h); }))
                field = f;
        }
        if (field >= 0)
            taken[field] = true;
        m_columnCombos[c]->setCurrentIndex(field + 1);
    }
}

// Any change to how the file is read undoes the check.
void TTBImportPreview::uncheck()
{
    m_checked = false;
    m_refusals->setRows({});
    ui->ImportBtn->setEnabled(false);
    ui->CheckText->setText(tr("Click 'Check' to read every row of the file."));
}

void TTBImportPreview::CheckBtnClick()
{
    uncheck();
    guard([this] {
        if (checkFile())
            return;
        uncheck();
    });
}

// Reads the whole file, row by row; false when the user cancels or something is missing.
bool TTBImportPreview::checkFile()
{
    const QList<int> fields = columnFields();
    QStringList missing;
    for (int f = 0; f < m_fields.size(); ++f)
        if (m_fields[f].required && !fields.contains(f))
            missing << m_fields[f].name;
    if (!missing.isEmpty()) {
        session.messages.show(tr("Information required"),
                              tr("Choose the column that fills: %1.").arg(missing.join(QStringLiteral(", "))),
                              Messages::Buttons::Ok);
        return false;
    }
    if (std::all_of(fields.begin(), fields.end(), [](int f) { return f < 0; })) {
        session.messages.show(tr("Information required"), tr("Choose the field that at least one column fills."),
                              Messages::Buttons::Ok);
        return false;
    }

    ProgressWindow progress(windowTitle(), tr("Checking the file"), this);
    progress.allowCancel();
    m_job.start();
    QList<ImportRefusal> refusals;
    const bool headings = ui->HeadingsChk->isChecked();
    const int columns = int(fields.size());
    // Fields past the headings mean a separator left unquoted, unless the user gave such a
    // column a field.
    int expected = headings ? int(m_headings.size()) : columns;
    for (int c = expected; c < columns; ++c)
        if (fields[c] >= 0)
            expected = c + 1;
    m_reader.restart();
    CsvReader::Row row;
    ImportRow values;
    qint64 rows = 0;
    bool first = true;
    while (m_reader.next(row)) {
        if (std::exchange(first, false) && headings)
            continue;
        if (++rows % RowsPerStep == 0 && progress.cancelledAt(m_reader.position(), m_reader.size()))
            return false;
        const auto extra = std::find_if(row.fields.begin() + std::min<qsizetype>(expected, row.fields.size()),
                                        row.fields.end(), [](const QString &f) { return !f.trimmed().isEmpty(); });
        if (extra != row.fields.end()) {
            refusals.append({row.line, tr("it has %1 fields where the first line has %2: a field that holds the "
                                          "separator must be in quotes")
                                           .arg(row.fields.size())
                                           .arg(expected)});
            continue;
        }
        values.line = row.line;
        values.values.fill(QString(), m_fields.size());
        for (int c = 0; c < columns && c < row.fields.size(); ++c)
            if (fields[c] >= 0)
                values.values[fields[c]] = CsvFile::unguarded(row.fields[c].trimmed());
        const QString refusal = m_job.check(values);
        if (!refusal.isEmpty())
            refusals.append({row.line, refusal});
    }
    progress.hide();
    refusals += m_job.settle(session.messages);
    std::stable_sort(refusals.begin(), refusals.end(),
                     [](const ImportRefusal &a, const ImportRefusal &b) { return a.line < b.line; });
    m_refusals->setRows(refusals);

    const qint64 accepted = m_job.accepted();
    if (refusals.isEmpty())
        ui->CheckText->setText(tr("Every row can be brought in: %1.").arg(accepted));
    else
        ui->CheckText->setText(tr("Rows that can be brought in: %1. Refused: %2 (listed below).")
                                   .arg(accepted)
                                   .arg(refusals.size()));
    m_checked = true;
    ui->ImportBtn->setEnabled(accepted > 0);
    if (accepted > 0)
        ui->ImportBtn->setFocus();
    else
        ui->RefusalGrid->setFocus();
    return true;
}

void TTBImportPreview::ImportBtnClick()
{
    if (!m_checked || m_job.accepted() == 0)
        return;
    guard([this] {
        const qint64 accepted = m_job.accepted();
        const qsizetype refused = m_refusals->rowCount();
        if (refused > 0
            && !session.messages.confirmed(tr("Confirm"),
                                           tr("Rows of the file refused, listed in the screen: %1. They will not be "
                                              "brought in.\r\n\r\nBring in the rows that were accepted (%2)?")
                                               .arg(refused)
                                               .arg(accepted),
                                           Messages::Buttons::YesNo, Messages::Default::Decline))
            return;
        const QString summary = m_job.summary();
        if (!summary.isEmpty()
            && !session.messages.confirmed(tr("Confirm"), summary, Messages::Buttons::OkCancel))
            return;

        ProgressWindow progress(windowTitle(), tr("Storing the rows"), this);
        progress.allowCancel();
        const bool stored = m_job.store(
            [&](qint64 done, qint64 total) { return !progress.cancelledAt(done, total); },
            m_headings, columnFields());
        progress.hide();
        if (!stored) {
            session.messages.show(windowTitle(), tr("The import was cancelled: nothing was stored."),
                                  Messages::Buttons::Ok);
            return;
        }
        session.messages.show(windowTitle(), tr("Rows brought in: %1.").arg(accepted), Messages::Buttons::Ok);
        accept();
    });
}

void TTBImportPreview::resizeEvent(QResizeEvent *event)
{
    TBScreen::resizeEvent(event);
    placeColumnCombos();
}

void TTBImportPreview::showEvent(QShowEvent *event)
{
    TBScreen::showEvent(event);
    placeColumnCombos();
}
