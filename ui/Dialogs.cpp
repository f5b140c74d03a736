#include "Dialogs.h"

#include "EnterKey.h"
#include "Texts.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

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

// Enter, Return or Space on a word of the list fills the field with it.
class PicksByKey : public QObject {
public:
    PicksByKey(QListWidget* list, std::function<void(QListWidgetItem*)> pick) : QObject(list), pick_(std::move(pick)) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        pick_(static_cast<QListWidget*>(watched)->currentItem());
        return true;
    }

private:
    std::function<void(QListWidgetItem*)> pick_;
};

// The words the game offers, in a list under the field, next after it for
// Tab, completing what is typed. Enter picks a word on its press: its release then comes to the field,
// which takes no release without its press.
void offerWords(QInputDialog* dialog, QLineEdit* field, const QStringList& words) {
    if (words.isEmpty() || !field) return;
    dialog->sizeHint();  // the dialog lays itself out only when asked its size
    auto* layout = qobject_cast<QBoxLayout*>(dialog->layout());
    if (!layout) return;
    auto* list = new QListWidget(dialog);
    list->setObjectName("ponudjeneReci");
    list->setAccessibleName(translated("Ponudjene rechi"));
    list->addItems(words);
    const int rows = std::min<int>(static_cast<int>(words.size()), 5);
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth());
    layout->insertWidget(layout->indexOf(field) + 1, list);
    QWidget::setTabOrder(field, list);
    // What the player types leaves the words it begins, the first of them
    // the one Tab then Enter picks; the keys do what they did without a list.
    QObject::connect(field, &QLineEdit::textEdited, list, [list](const QString& typed) {
        QListWidgetItem* first = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* word = list->item(row);
            word->setHidden(!word->text().startsWith(typed));
            if (!first && !word->isHidden()) first = word;
        }
        if (first) list->setCurrentItem(first);
    });
    const auto pick = [field](QListWidgetItem* word) {
        if (!word || word->isHidden()) return;
        field->setText(word->text());
        field->setFocus();
    };
    QObject::connect(list, &QListWidget::itemClicked, field, pick);
    new PicksByKey(list, pick);
}
}  // namespace

// A box answered twice (accepted, then rejected by a stray key) must not
// resume the game twice: only the first finish counts.
void openBox(QDialog* dialog, std::function<void(int result)> finished) {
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
static void sizeText(QWidget* box, int textSize) {
    if (textSize == 100) return;
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * textSize / 100);
    box->setFont(font);
}

QMessageBox* messageBox(QWidget* parent, const QString& text, std::function<void()> closed, int textSize) {
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    sizeText(box, textSize);
    enterOnRelease(box);
    openBox(box, [closed = std::move(closed)](int) { closed(); });
    return box;
}

QInputDialog* inputBox(QWidget* parent, const QString& prompt, std::function<void(const QString&)> answered,
                       const QStringList& offered, int textSize) {
    auto* dialog = new QInputDialog(parent);
    sizeText(dialog, textSize);
    dialog->setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog->setLabelText(prompt);
    dialog->setTextValue(QString());  // makes the text field
    // The field takes focus at once; named by the prompt, it is read with it.
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    if (field) field->setAccessibleName(prompt);
    enterOnRelease(dialog);
    offerWords(dialog, field, offered);
    openBox(dialog, [dialog, answered = std::move(answered)](int result) {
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
    else {
        QStringList offered;
        for (const std::string& word : box.offered) offered << QString::fromStdString(word);
        inputBox(
            window, text, [answer, id = box.id](const QString& typed) { answer(id, typed.toStdString()); }, offered,
            textSize);
    }
}
