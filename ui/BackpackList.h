#pragma once

#include "state/Screen.h"

#include <QListWidget>

class Announcer;

// "ranac": the backpack's lines as the game lists them, and the one it has
// picked. A line the player picks is reported, never kept here: the game
// keeps the pick, and "Upotrebi" uses it.
class BackpackList : public QListWidget {
    Q_OBJECT
public:
    BackpackList(Announcer& announcer, QWidget* parent);

    void draw(const Screen& screen);

signals:
    void picked(int line);  // -1: none

private:
    Announcer& announcer_;
    unsigned refreshes_ = 0;  // the refresh whose lines are listed
};
