#include "Dialogs.h"

#include "EnterKey.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

void messageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    enterOnRelease(&box);
    box.exec();
}

QString inputBox(QWidget* parent, const QString& prompt) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());  // makes the text field
    // The field takes focus at once; named by the prompt, it is read with it.
    if (auto* field = dialog.findChild<QLineEdit*>()) field->setAccessibleName(prompt);
    enterOnRelease(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}
