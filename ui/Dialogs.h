#pragma once

#include "state/Screen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

// The game's boxes. Each opens window-modal over `parent` and returns at
// once: the game goes on from the event loop when the player answers, and
// nothing runs inside the box. The callback runs once, the box is deleted
// after it, and a box that goes with its parent calls nothing.

// Opens any such box: `finished` runs once, with the dialog's result.
void openBox(QDialog* dialog, std::function<void(int result)> finished);

// The text, one OK button, no icon and no title of the game's own.
// `textSize`, here and below: the player's, in per cent of the system's.
QMessageBox* messageBox(QWidget* parent, const QString& text, std::function<void()> closed, int textSize = 100);

// The prompt, an empty text field, OK and Cancel, no title of the game's
// own. Answers the text typed, or empty when cancelled. The words offered
// (Screen::Box::offered) stand in a list under the field, which Tab
// reaches and typing narrows to the words begun: a word clicked, or picked
// by Enter or Space, fills the field and gives it the focus back, and the
// player still answers.
QInputDialog* inputBox(QWidget* parent, const QString& prompt, std::function<void(const QString&)> answered,
                       const QStringList& offered = {}, int textSize = 100);

// Opens the box a screen description shows over its window, once: drawn
// again and again, the same box stays the one box. The answer goes back
// by the box's number, so a box answered late reaches nothing.
class BoxOpener {
public:
    using Answer = std::function<void(unsigned box, std::string typed)>;
    void show(QWidget* window, const Screen::Box& box, const Answer& answer, int textSize = 100);

private:
    unsigned shown_ = 0;
};
