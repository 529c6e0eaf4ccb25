#include "ui/WidgetFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
QString run(const FileDialogs::Request &r, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), r.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!r.filter.isEmpty())
        dialog.setNameFilter(r.filter);
    dialog.setDefaultSuffix(r.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (r.initialName.contains('/')) {
        dialog.selectFile(r.initialName);
    } else {
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        dialog.selectFile(r.initialName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString WidgetFileDialogs::openFile(const Request &request) { return run(request, QFileDialog::AcceptOpen); }
QString WidgetFileDialogs::saveFile(const Request &request) { return run(request, QFileDialog::AcceptSave); }
