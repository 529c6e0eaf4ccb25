#pragma once
#include "exchange/logic/CsvReader.h"
#include "exchange/logic/ImportJob.h"
#include "ui/RowsModel.h"
#include "ui/TBScreen.h"

#include <memory>

namespace Ui { class TTBImportPreview; }
class QComboBox;
class QStandardItemModel;

// The one preview every import shows: the file as it will be read (separator, encoding, whether
// the first line holds the headings, the first rows), over each column the field it fills, then a
// check of every row that lists the refused ones, then the import of the others in one go.
class TTBImportPreview : public TBScreen {
    Q_OBJECT
public:
    // The file is opened at once and its first rows shown; a CsvError when it is refused.
    TTBImportPreview(Session &session, ImportJob &job, const QString &path, QWidget *parent = nullptr);
    ~TTBImportPreview() override;

    // Asks for the file, then shows the preview; true when rows were stored.
    static bool run(Session &session, ImportJob &job, QWidget *parent);

    // Rows shown in the preview.
    static constexpr int PreviewRows = 20;

    // The field (index into the job's fields, -1 for "Not used") each column fills.
    QList<int> columnFields() const;

public slots:
    void CheckBtnClick();
    void ImportBtnClick();

private:
    void readFormat();
    void showPreview();
    void makeColumnCombos(int columns);
    void placeColumnCombos();
    void columnChosen(int column);
    void guessColumns(const QStringList &headings);
    void uncheck();
    bool checkFile();
    bool looksLikeHeadings() const;

    std::unique_ptr<Ui::TTBImportPreview> ui;
    ImportJob &m_job;
    QList<ImportField> m_fields;
    CsvReader m_reader;
    QList<CsvReader::Row> m_firstRows; // the rows shown, the headings' line first
    QStringList m_headings;            // the first line's fields, when it holds the headings
    int m_columns = 0;
    QWidget *m_comboView;              // the strip over the grid's columns, which clips the choices
    QList<QComboBox *> m_columnCombos;
    QStandardItemModel *m_preview;
    ui::RowsModel<ImportRefusal> *m_refusals;
    bool m_checked = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
