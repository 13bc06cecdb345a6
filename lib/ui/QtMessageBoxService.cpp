/*
 * Shows a message box request with QMessageBox: the icon and button set are translated on the way
 * in, the pressed button on the way back, and the call blocks until the box closes.
 */
#include "ui/QtMessageBoxService.h"

#include <QMessageBox>
#include <QWidget>

namespace {

QMessageBox::Icon ToQtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Error: return QMessageBox::Critical;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Question: return QMessageBox::Question;
    case TMsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(TMsgButtons buttons)
{
    switch (buttons) {
    case TMsgButtons::Ok: return QMessageBox::Ok;
    case TMsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TMsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumerators; the box then still has a button.
    return QMessageBox::Ok;
}

TMsgResult FromQtButton(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return TMsgResult::Cancel;
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    default: return TMsgResult::Ok;
    }
}

} // namespace

TMsgResult TQtMessageBoxService::Show(const TMessageBoxRequest& request)
{
    // The cast is unchecked, so owner must be null or really point to a QWidget.
    QMessageBox box(ToQtIcon(request.icon), QString::fromStdString(request.caption), QString::fromStdString(request.text),
                    ToQtButtons(request.buttons), static_cast<QWidget*>(request.owner));
    // Blocks input to the application's other windows, whether or not the request names an owner.
    box.setWindowModality(Qt::ApplicationModal);
    return FromQtButton(box.exec());
}
