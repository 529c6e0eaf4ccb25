#include "ui/WidgetMessages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

QString toRichFreeText(QString text)
{
    // The program's texts use Windows line ends.
    return text.replace("\r\n", "\n");
}

// Title bars draw their text in bold beside the window's icon and its three buttons, each about
// two lines high and wide.
constexpr int TitleBarLinesBesideText = 8;

// A box is as wide as its text, which may be shorter than its title: the title (the name of the
// parishioner about to be removed) would be cut off.
void fitTitle(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + TitleBarLinesBesideText * metrics.height();
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

std::unique_ptr<QMessageBox> plainBox(const QString &title, const QString &text, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(toRichFreeText(text));
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> WidgetMessages::makeBox(const QString &title, const QString &text, Buttons buttons,
                                                     Default byDefault, QWidget *parent)
{
    std::unique_ptr<QMessageBox> box = plainBox(title, text, parent);
    const bool decline = byDefault == Default::Decline;
    switch (buttons) {
    case Buttons::Ok:
        box->setIcon(QMessageBox::Information);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->setDefaultButton(decline ? QMessageBox::Cancel : QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(decline ? QMessageBox::No : QMessageBox::Yes);
        break;
    }
    fitTitle(*box);
    return box;
}

Messages::Answer WidgetMessages::show(const QString &title, const QString &text, Buttons buttons, Default byDefault)
{
    const std::unique_ptr<QMessageBox> box = makeBox(title, text, buttons, byDefault, QApplication::activeWindow());
    switch (box->exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

void WidgetMessages::error(const QString &text)
{
    const std::unique_ptr<QMessageBox> box =
        plainBox(QApplication::applicationDisplayName(), text, QApplication::activeWindow());
    box->setIcon(QMessageBox::Critical);
    fitTitle(*box);
    box->exec();
}
