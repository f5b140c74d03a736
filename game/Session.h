#pragma once

#include "Game.h"
#include "Handlers.h"
#include "SaveKeeper.h"
#include "ScreenKeeper.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/SaveStore.h"
#include "state/Screen.h"
#include "state/Sound.h"
#include "state/Task.h"
#include "state/View.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One run of the program, the whole of what a front end talks to: the title
// screen's START and IZLAZ, the game played on the game screen, and the one
// GameState they share. A front end draws the screen description (screen()),
// told by View::changed when it changed, forwards what the player does, gives
// the time and plays the sounds; the session does the rest, the title's
// boxes, the game's waits and the way back to the title included.
//
// It saves the game it plays into the store the front end gives (SaveKeeper:
// at the rests of a game under way that a player would miss), and removes it
// once the game ends (KRAJ, or the hero's death; the escape ends nothing). A
// new game replaces the saved one once a press of its own has been carried
// out.
class Session {
public:
    Session(View& view, Sound& sound, RandomSource& random, SaveStore& store);
    // Saves nothing.
    Session(View& view, Sound& sound, RandomSource& random) : Session(view, sound, random, noStore_) {}
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Screen& screen() const { return screen_.screen(); }
    GameState& state() { return state_; }
    // The game being played, or nullptr.
    Game* game() { return game_.get(); }

    // Form_Load: the composure before any game, and the title music in a loop.
    void load();
    // The player's options, kept in the store the front end gives and read
    // from it now: a file that cannot be read is set aside and told once,
    // and the options stay as the design has them.
    void keepOptionsIn(SaveStore& store);
    // The player changed his options: in force at once, and kept. A store
    // that cannot keep them is told once; they hold for this run.
    void setOptions(const PlayerOptions& options);
    // Options for this run alone (the terminal's switches): in force at
    // once, and never kept.
    void useOptions(const PlayerOptions& options);
    // The saved game, looked for in the store: offered (Screen::savedGame),
    // or set aside with a word to the player when it cannot be read. A
    // front end that does not look plays a new game, which replaces it.
    void lookForSavedGame();
    // "Nastavi": the saved game, on the game screen, where it stood, the
    // music as the title's switch says now.
    void continueGame(bool musicOff);
    // A saved game the player brings in on the title (the browser's import),
    // read as a stored one is: kept and offered if it is a game (true), else
    // refused whole with a word to the player, and nothing kept changes.
    bool bringIn(std::string_view bytes);
    // The front end is hidden where it may never come back (a browser's
    // tab): the game at rest is written now if anything of it is not yet
    // (where the ambient timer's draws stand since the last write).
    void saveNow();
    // The program ends from outside (the terminal's Ctrl-D, the desktop
    // logging out): as saveNow, then every write is waited for, and a
    // failure is told (Screen::notice) for the front end to show as it goes.
    // IZLAZ and the hero's death do the same themselves.
    void end();
    // START: its two boxes, one after the other, then a new game on the game
    // screen, with the composure and the bar's maximum, 20 down to 10, from
    // the difficulty, and the music as the title's "Iskljuci muziku" says,
    // for the whole game. IZLAZ: the title music falls silent, the program
    // ends. Either is dropped while START's boxes are open.
    void start(int difficulty, bool musicOff);
    void leave();
    // START once its boxes are read: the game screen opens on a new game.
    void openGame(int difficulty, bool musicOff);

    // The game screen; nothing while it is not shown.
    Pressed press(Button button);
    // The game screen closed through its frame: KRAJ on screen, but the
    // night is broken off, not ended: its saved game stays and is offered
    // again on the title.
    Pressed breakOff();
    void pick(int line);
    // "Savet": the hint for the player's next step, in a message box
    // (Screen::box) answered as any other. Nothing of the game changes:
    // no field, no composure, no tick owed, no save, the line picked kept.
    // `say` words the answer's step as the front end's player takes it
    // (the terminal: its own command line). What was told, or nothing
    // while the game screen takes no press (a box open, a sound waited on).
    std::optional<hints::Asked> hint(const hints::StepWords& say = hints::inWindows);
    // Tells the time, in milliseconds from any fixed start; answers how long
    // until the game wants it told again (the ambient timer's next tick), or
    // nothing under Clock::EachPress, whose ticks follow the presses: the
    // front end tells the time the same whichever clock the game keeps.
    std::optional<int> timeIs(long long nowMs);
    void setClock(Clock clock);

    // The words the input box of "Ispitaj" or "Uzmi" would offer if pressed
    // now (Screen::Box::offered), for a front end that takes the word before
    // the press (the terminal's "ispitaj kamin"); none without a game.
    std::vector<std::string> offered(Button action) const;

    // The answer to the box open now (Screen::box): closed, or the text
    // typed, empty on cancel. A late or second answer reaches nothing.
    void answer(unsigned box, std::string typed = {});
    // The sound the game waits on (Sound::play) has ended.
    void soundEnded();

private:
    Task<> startBoxes(int difficulty, bool musicOff);
    void makeGame();
    void keepAtRest(SaveKeeper::Rest rest);
    // After every call: a game that has ended goes, once its handler has;
    // a tick owed to the presses comes once the front end has seen the rest,
    // and the rest is kept with that tick's draws.
    void settle();
    void owedTick();
    void close();

    inline static NoStore noStore_;
    ScreenKeeper screen_;
    Sound& sound_;
    RandomSource& random_;
    SaveKeeper saves_;
    SaveStore* optionsStore_ = nullptr;
    bool toldOptionsTrouble_ = false;
    bool underWay_ = false;     // the game has had a press of its own
    bool breakingOff_ = false;  // the KRAJ on its way keeps the saved game
    bool hinted_ = false;       // a hint's box is open: its rest writes nothing
    GameState state_;
    Handlers title_;
    std::unique_ptr<Game> game_;
    Clock clock_ = Clock::Real;
};
