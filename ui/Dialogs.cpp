#include "Dialogs.h"

#include <QGuiApplication>
#include <QMessageBox>

void messageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}
