#include "Game.h"
#include "world/Backpack.h"
#include "world/Places.h"
#include "world/Rooms.h"

#include <initializer_list>
#include <string>

namespace {

constexpr std::string_view kRopeSentence = text::mark("Odseceni konopac je oko svestenikovog vrata.");
constexpr std::string_view kShovelSentence = text::mark("U gomili krsha vidim zardjalu lopatu.");

// Applies every rule of the given rooms that holds for the hero, in order.
class RuleApplier {
public:
    RuleApplier(GameState& s, View& view) : s_(s), view_(view) {}

    std::string_view ropeSentence;
    std::string_view shovelSentence;

    void apply(std::initializer_list<Room> roomsInOrder) {
        for (const Room& room : roomsInOrder)
            for (const RoomRule& rule : room)
                if (rule.at == where(s_) && (!rule.when || rule.when(s_))) applyRule(rule);
    }

private:
    void applyRule(const RoomRule& rule) {
        view_.setTitle(text::tr(rule.title));
        std::string description;
        for (const std::string_view part : rule.description) description += text::tr(part);
        description += text::tr(appended(rule.appended));
        view_.setDescription(description);
        static_cast<Exits&>(s_) = rule.exits;
        view_.loadRoomPicture(rule.picture);
    }

    std::string_view appended(Appended what) const {
        switch (what) {
            case Appended::RopeSentence:
                return ropeSentence;
            case Appended::ShovelSentence:
                return shovelSentence;
            case Appended::Nothing:
                break;
        }
        return {};
    }

    GameState& s_;
    View& view_;
};

}  // namespace

Task<> Game::refresh() {
    // Cleared however the refresh ends, the game's own end included.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{refreshing_};
    refreshing_ = true;
    view_.refreshing();

    using namespace rooms;
    RuleApplier rules(s_, view_);

    view_.setComposure(static_cast<float>(s_.composure));

    view_.clearBackpack();
    for (const BackpackLine& line : backpack(s_))
        if (line.carried) view_.addBackpackLine(text::tr(text::kTyped, line.word));

    rules.apply({gate, graveyard, courtyard, workshop, hall, diningRoom, bathroom});

    view_.showMonster(Monster::ghost, false);
    rules.apply({backyard});
    if (at(place::backyard) && s_.monkAtRest == 0) view_.showMonster(Monster::ghost, true);

    rules.apply({forestEdge});

    if (s_.x == 3 && s_.y == 4 && s_.gallows.state == Gallows::State::ropeCut && !s_.rope.carried)
        rules.ropeSentence = kRopeSentence;
    rules.apply({gallows});

    rules.apply({landing, bedroom, servantsRoom, corridor, livingRoom, guestRoom, trophyRoom});

    if (!s_.shovel.carried) rules.shovelSentence = kShovelSentence;
    rules.apply({cellar, passage, library});

    // The vampire strikes before the crypt is drawn: while his boxes are open
    // the screen still shows the room the hero came from.
    if (at(place::crypt) && s_.vampire == Vampire::loose) {
        co_await vampireAttack();
        if (ended_) co_return;
    }
    rules.apply({rooms::crypt});

    const bool wizardHere = s_.wizardDead == 0 && at(place::library);
    view_.showMonster(Monster::wizard, wizardHere);
    if (wizardHere) co_await wizardAttack();

    rules.apply({pier});

    view_.showMonster(Monster::vampire, s_.vampire == Vampire::loose && at(place::crypt));

    for (const Move& move : kMoves) view_.enableMoveButton(move.button, false);
    for (const Move& move : kMoves)
        if (s_.*move.exit == 1) view_.enableMoveButton(move.button, true);
    view_.refreshed();
}
