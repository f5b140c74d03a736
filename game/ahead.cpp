// The rooms a move can lead to, for a front end that fetches their pictures ahead.
#include "Game.h"

#include <algorithm>

std::vector<std::string> Game::picturesAhead() const {
    std::vector<std::string> ahead;
    for (const Move& move : kMoves) {
        if (s_.*move.exit != 1) continue;
        const Position next{s_.x + move.step.x, s_.y + move.step.y, s_.floor + move.step.floor};
        for (const Room& room : rooms::all())
            for (const RoomRule& rule : room)
                if (rule.at == next && std::find(ahead.begin(), ahead.end(), rule.picture) == ahead.end())
                    ahead.emplace_back(rule.picture);
    }
    return ahead;
}
