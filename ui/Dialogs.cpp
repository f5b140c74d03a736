#include "Dialogs.h"

#include "EnterKey.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

// A click on the window a box blocks makes that window the active one, and
// the keys typed next went nowhere: the box takes the keyboard back. (Boxes
// modal to the whole program had it relayed by Qt itself.)
class KeepsTheKeyboard : public QObject {
public:
    explicit KeepsTheKeyboard(QDialog* box) : QObject(box), box_(box) {
        if (QWidget* blocked = box->parentWidget()) blocked->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && box_->isVisible())
            QTimer::singleShot(0, box_, [box = box_] { box->activateWindow(); });
        return false;
    }

private:
    QDialog* box_;
};

// A box answered twice (accepted, then rejected by a stray key) must not
// resume the game twice: only the first finish counts.
void openOnce(QDialog* dialog, std::function<void(int result)> finished) {
    QObject::connect(
        dialog, &QDialog::finished, dialog,
        [dialog, finished = std::move(finished)](int result) {
            dialog->deleteLater();
            finished(result);
        },
        Qt::SingleShotConnection);
    new KeepsTheKeyboard(dialog);
    dialog->open();
}

// The player's text size, before the box measures itself.
void sizeText(QWidget* box, int textSize) {
    if (textSize == 100) return;
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * textSize / 100);
    box->setFont(font);
}

}  // namespace

QMessageBox* messageBox(QWidget* parent, const QString& text, std::function<void()> closed, int textSize) {
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    sizeText(box, textSize);
    enterOnRelease(box);
    openOnce(box, [closed = std::move(closed)](int) { closed(); });
    return box;
}

QInputDialog* inputBox(QWidget* parent, const QString& prompt, std::function<void(const QString&)> answered,
                       int textSize) {
    auto* dialog = new QInputDialog(parent);
    sizeText(dialog, textSize);
    dialog->setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog->setLabelText(prompt);
    dialog->setTextValue(QString());  // makes the text field
    // The field takes focus at once; named by the prompt, it is read with it.
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    if (field) field->setAccessibleName(prompt);
    enterOnRelease(dialog);
    openOnce(dialog, [dialog, answered = std::move(answered)](int result) {
        answered(result == QDialog::Accepted ? dialog->textValue() : QString());
    });
    if (field) field->setFocus();
    return dialog;
}

void BoxOpener::show(QWidget* window, const Screen::Box& box, const Answer& answer, int textSize) {
    if (box.kind == Screen::Box::Kind::None || box.id == shown_) return;
    shown_ = box.id;
    const QString text = QString::fromStdString(box.text);
    if (box.kind == Screen::Box::Kind::Message)
        messageBox(
            window, text, [answer, id = box.id] { answer(id, {}); }, textSize);
    else
        inputBox(
            window, text, [answer, id = box.id](const QString& typed) { answer(id, typed.toStdString()); }, textSize);
}
