#pragma once

// A front end as the game sees it: told that the screen description
// (Session::screen) has changed, it draws it. The game calls it as each call
// into it returns, never in the middle of a rule; a front end draws, and
// forwards what the player does afterwards, never from inside changed().
class View {
public:
    virtual ~View() = default;
    virtual void changed() = 0;
};
