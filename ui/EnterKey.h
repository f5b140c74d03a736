#pragma once

class QDialog;
class QWidget;

// Return and Enter act when the key comes up, as Space does on a button.
// Acting on the press, a box opened by it got the key's release, and a screen
// reader told of that release while the box was still opening took the box
// for one it had already read: the player heard "OK push button" and never
// the message. A release whose press went to another window does nothing.

// On a window's push buttons they press the button: Qt gives them to buttons
// only inside dialogs.
void pressButtonsOnEnter(QWidget* window);

// In a dialog they do what the dialog does with them.
void enterOnRelease(QDialog* dialog);
