// The contract between the core and a front end, through the Session: what
// the screen description tells (news, focus, events, the rooms ahead), when
// the front end is told, and how presses are taken.
#include "game/Session.h"
#include "game/Told.h"
#include "support/Recording.h"
#include "world/PictureTexts.h"
#include "world/Pictures.h"
#include "world/Places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using Strings = std::vector<std::string>;

// A recording front end that also counts how often it was told.
class CountingView : public RecordingView {
public:
    using RecordingView::RecordingView;
    const Screen* screen = nullptr;
    int told = 0;
    Strings seen;   // the room and the portrait at each telling, in order
    Strings words;  // what the pictures and sounds said, at each telling that has any
    void changed() override {
        ++told;
        seen.push_back(screen->title + " | " + screen->portrait);
        if (const std::string said = told::all(*screen); !said.empty()) words.push_back(said);
        RecordingView::changed();
    }
};

class Contract : public ::testing::Test {
public:
    Contract() {
        view.screen = &session.screen();
        view.watch(session.screen(), {[this](unsigned box, std::string typed) { session.answer(box, typed); },
                                      [this] { session.soundEnded(); }});
        sound.beforePlay = [this] { view.note(); };
    }

    // A new game, the title's switch at musicOff, then the hero carried to
    // `at` and the room drawn.
    void startIn(int x, int y, int floor) {
        session.openGame(0, musicOff);
        GameState& s = session.state();
        s.x = x;
        s.y = y;
        s.floor = floor;
        session.game()->runRefresh();
    }
    void queueTick(int frame, int sound, int roll) {
        random.queueDraw(frame, 9);
        random.queueDraw(sound, 5);
        random.queueDraw(roll, 20);
    }
    bool happened(Event event) const { return view.saw(event); }
    // "Upotrebi" on the object, put into the backpack first.
    void use(Item GameState::*object, const char* word) {
        (session.state().*object).carried = true;
        session.game()->runRefresh();
        session.pick(session.screen().lineOf(word));
        session.press(Button::Use);
    }

    bool musicOff = false;
    Log log;
    CountingView view{log};
    RecordingSound sound{log};
    ScriptedRandom random;
    Session session{view, sound, random};
};

}  // namespace

TEST_F(Contract, TheNewsIsTheRoomThatCameIntoViewAndTheComposureThatChanged) {
    const std::string pier(picture::describe(picture::pier));
    struct Step {
        const char* what;
        std::function<void(Contract&)> act;
        std::string news;  // "*" stands for any text between what is given
    } steps[] = {
        {"a new game, the picture told after the room's words", [](Contract& c) { c.session.openGame(0, false); },
         "Pristaniste. Nalazim se na pristanistu usred mocvare. " + pier},
        {"a move", [](Contract& c) { c.session.press(Button::North); }, "Ispred kuce. Naisao sam*"},
        {"a look around says the room again", [](Contract& c) { c.session.press(Button::LookAround); },
         "Ispred kuce. Naisao sam*"},
        {"an examine that finds nothing",
         [](Contract& c) {
             c.view.answers = {"kapija"};
             c.session.press(Button::Examine);
         },
         ""},
        {"a tick without a scare",
         [](Contract& c) {
             c.queueTick(3, 1, 2);
             c.session.game()->tick();
         },
         ""},
        {"a scare lowers the bar",
         [](Contract& c) {
             c.queueTick(3, 1, 1);
             c.session.game()->tick();
         },
         "Prisebnost 19 od 20"},
        {"the same room showing another picture",
         [](Contract& c) {
             c.startIn(1, 3, 1);  // the dining room
             c.session.state().dagger.carried = true;
             c.session.game()->runRefresh();
         },
         "Trpezarija. Ovde se nekada obedovalo.*" + std::string(picture::describe(picture::diningRoomDaggerTaken))},
    };
    for (const Step& step : steps) {
        step.act(*this);
        const std::string& news = session.screen().news;
        const std::size_t any = step.news.find('*');
        if (any == std::string::npos) {
            EXPECT_EQ(news, step.news) << step.what;
            continue;
        }
        const std::string before = step.news.substr(0, any), after = step.news.substr(any + 1);
        EXPECT_TRUE(news.size() >= before.size() + after.size() && news.rfind(before, 0) == 0 &&
                    news.compare(news.size() - after.size(), after.size(), after) == 0)
            << step.what << ": " << news;
    }
}

TEST_F(Contract, FocusStaysOnThePressedButtonOrGoesOnToTheNextOpenMove) {
    struct Case {
        const char* what;
        Position from;
        Button pressed;
        std::optional<Button> focus;
    } cases[] = {
        {"a move whose way stays open", {2, 0, 1}, Button::North, Button::North},
        // The dining room is open only to the east: after Zapad, in the order
        // Tab takes the moves (down, up, east, south, west, north), Istok.
        {"a move whose way closes", {2, 3, 1}, Button::West, Button::East},
        {"an action", {2, 0, 1}, Button::Examine, Button::Examine},
        {"a look around", {2, 0, 1}, Button::LookAround, Button::LookAround},
        {"the portrait takes no focus", {2, 0, 1}, Button::Portrait, std::nullopt},
    };
    for (const Case& c : cases) {
        startIn(c.from.x, c.from.y, c.from.floor);
        session.press(c.pressed);
        EXPECT_EQ(session.screen().focus, c.focus) << c.what;
    }
    // A tick is no press: focus is left where it is.
    session.game()->tick();
    EXPECT_EQ(session.screen().focus, std::nullopt);
}

TEST_F(Contract, TheRoomsAheadAreEveryVersionBeyondTheOpenExits) {
    startIn(2, 0, 1);  // the pier: north to the gate
    EXPECT_EQ(session.screen().ahead, (Strings{"/resursi/kapija.jpg"}));
    startIn(1, 2, 1);  // the graveyard, the slab moved: east, and down into the crypt
    session.state().slabMoved = 1;
    session.game()->runRefresh();
    EXPECT_EQ(session.screen().ahead,
              (Strings{"/resursi/dvoriste1.jpg", "/resursi/kripta.jpg", "/resursi/kripta1.jpg"}));
}

TEST_F(Contract, EventsTellWhatHappened) {
    startIn(2, 0, 1);
    session.press(Button::Portrait);
    EXPECT_TRUE(happened(Event::MadFace));
    queueTick(1, 1, 1);
    session.game()->tick();
    EXPECT_TRUE(happened(Event::Scare));

    startIn(2, 1, 1);  // before the house, by boat
    session.state().boat.carried = true;
    session.game()->runRefresh();
    session.pick(session.screen().lineOf("chamac"));
    session.press(Button::Use);
    EXPECT_TRUE(happened(Event::Escape));
    EXPECT_EQ(session.screen().window, Screen::Window::Game);  // the escape ends nothing

    startIn(1, 2, 0);  // the crypt: the coffin opened without the medallion
    view.answers = {"kovcheg"};
    session.press(Button::Examine);
    EXPECT_EQ(session.screen().window, Screen::Window::Closed);
    EXPECT_TRUE(happened(Event::Death));
}

TEST_F(Contract, WhatThePicturesAndSoundsShowIsToldInWordsAsItHappens) {
    struct Case {
        const char* what;
        Position at;
        std::function<void(Contract&)> act;
        Strings told;
    };
    const Case cases[] = {
        {"the mad face",
         place::pier,
         [](Contract& c) { c.session.press(Button::Portrait); },
         {"Iz portreta te gleda lice ludaka."}},
        {"a scare",
         place::pier,
         [](Contract& c) {
             c.queueTick(4, 3, 1);
             c.session.game()->tick();
         },
         {"Neshto te je preplashilo do srzi! [zavija vuk]"}},
        {"the front door",
         place::courtyard,
         [](Contract& c) { c.session.press(Button::North); },
         {"[velika vrata zashkripashe]", "Neshto te je preplashilo do srzi!", "[vrata se uz tresak zalupishe]"}},
        {"the vampire risen",
         place::crypt,
         [](Contract& c) {
             c.session.state().medallion.carried = true;
             c.view.answers = {"kovcheg"};
             c.session.press(Button::Examine);
         },
         {"Pred tobom stoji vampir. [vampir sikce i rika]"}},
        {"the wall broken", place::cellar, [](Contract& c) { c.use(&GameState::axe, "sekira"); }, {"[zid se rushi]"}},
        // Its own box says it.
        {"the escape", place::gate, [](Contract& c) { c.use(&GameState::boat, "chamac"); }, {}},
        {"KRAJ", place::pier, [](Contract& c) { c.session.press(Button::Quit); }, {"[svira klavir]"}},
        // The player's options without captions: the sounds are told nothing, as they show none.
        {"the front door, the captions off",
         place::courtyard,
         [](Contract& c) {
             c.session.setOptions(PlayerOptions{.captions = false});
             c.session.press(Button::North);
         },
         {"Neshto te je preplashilo do srzi!"}},
    };
    musicOff = true;  // the music's own caption aside
    for (const Case& c : cases) {
        startIn(c.at.x, c.at.y, c.at.floor);
        view.words.clear();
        c.act(*this);
        EXPECT_EQ(view.words, c.told) << c.what;
    }
}

TEST_F(Contract, KrajGoesBackToTheTitleOnceItsHandlerHasEndedAndTheStateStays) {
    startIn(2, 0, 1);
    session.state().dagger.carried = true;
    session.press(Button::Quit);
    EXPECT_TRUE(happened(Event::Quit));
    EXPECT_EQ(session.screen().window, Screen::Window::Title);
    EXPECT_EQ(session.game(), nullptr);
    EXPECT_EQ(session.press(Button::North), Pressed::Dropped);  // no game screen to press on
    session.openGame(0, false);
    EXPECT_EQ(session.screen().backpack, (Strings{"bodez"}));
    EXPECT_EQ(session.screen().title, "Pristaniste");
}

TEST_F(Contract, APressOfAClosedMoveIsRefusedAndTellsNothing) {
    startIn(2, 0, 1);  // the pier: only north is open
    const int told = view.told;
    const Strings sounds = log;
    EXPECT_EQ(session.press(Button::South), Pressed::Disabled);
    EXPECT_EQ(session.press(Button::Down), Pressed::Disabled);
    EXPECT_EQ(view.told, told);
    EXPECT_EQ(log, sounds);
    EXPECT_EQ(session.state().y, 0);
    EXPECT_EQ(session.press(Button::North), Pressed::Taken);
    EXPECT_EQ(session.state().y, 1);
}

TEST_F(Contract, ThePressesClockTicksOnceAfterEachPressOnceTheFrontEndHasSeenItsRest) {
    session.setClock(Clock::EachPress);
    startIn(2, 0, 1);
    view.seen.clear();
    queueTick(4, 1, 2);  // the tick after the press: frame 4, no scare
    session.press(Button::North);
    ASSERT_GE(view.seen.size(), 2u);
    EXPECT_EQ(view.seen.front(), "Ispred kuce | ") << "the move is told before the tick";
    EXPECT_EQ(view.seen.back(), "Ispred kuce | /resursi/lurak4.gif");
    EXPECT_TRUE(random.values.empty());

    // A refused press is no press: no tick follows.
    queueTick(5, 1, 2);
    session.press(Button::Down);
    EXPECT_EQ(random.values.size(), 3u);
}

// Every front end tells the time the same way; a replay's session takes
// none of it, on the title or in the game, and tells the front end so.
TEST_F(Contract, ThePressesClockWantsNoTimeAndTicksOnlyAfterPresses) {
    session.setClock(Clock::EachPress);
    EXPECT_EQ(session.timeIs(0), std::nullopt) << "on the title";
    startIn(2, 0, 1);
    const int told = view.told;
    queueTick(4, 1, 2);  // the draws a tick would take
    for (long long now = 0; now <= 60'000; now += 250) ASSERT_EQ(session.timeIs(now), std::nullopt) << now;
    EXPECT_EQ(random.values.size(), 3u);
    EXPECT_EQ(view.told, told) << "nothing changed, nothing told";

    session.press(Button::North);
    EXPECT_TRUE(random.values.empty()) << "the press's tick drew them";

    session.setClock(Clock::Real);
    EXPECT_EQ(session.timeIs(0), Game::kTickMs) << "a live clock wants the time again";
}

// The windows' game screen asks the time as it is made, inside changed():
// a call that changes nothing must leave the news it is about to speak.
TEST_F(Contract, ACallFromInsideChangedThatChangesNothingKeepsTheNews) {
    std::string heard;
    struct AskingFirst : View {
        Session* session = nullptr;
        std::string* heard = nullptr;
        void changed() override {
            session->timeIs(0);
            if (!session->screen().news.empty()) *heard = session->screen().news;
        }
    } front;
    Session own{front, sound, random};
    front.session = &own;
    front.heard = &heard;
    own.openGame(0, false);
    EXPECT_EQ(heard.rfind("Pristaniste. ", 0), 0u) << heard;
}
