#pragma once

#include <QString>

class QWidget;

// The game's message box: the text, one OK button, no icon and no title of
// the game's own. Returns when the player has closed it.
void messageBox(QWidget* parent, const QString& text);

// The game's input box: the prompt, an empty text field, OK and Cancel, no
// title of the game's own. The text typed, or empty when cancelled.
QString inputBox(QWidget* parent, const QString& prompt);
