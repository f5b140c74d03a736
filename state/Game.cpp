/*
 * Starts a new game and routes its waits: a message box, an input prompt or a waited sound each
 * set waiting_ for as long as they last, through Scoped. A press that arrives meanwhile is held
 * and replayed later, as an ordinary press, only if its button would still be enabled. novaIgra
 * resets the world's flags and items, derives the bath's description from its state, places the
 * player and refreshes.
 */
#include "Game.h"

#include <utility>

namespace {

constexpr std::string_view kGrob =
    "Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan."
    "Grobnica je isuvishe velika za obichnog smrtnika.";

constexpr std::string_view kKadaPuna =
    "U kadi punoj krvave vode se nalazi mrtva zena.Ochigledno je sama sebi presekla vene."
    "Prizor je stravichan.Chep na dnu kade ne da vodi da otekne.";

constexpr std::string_view kKadaPrazna =
    "Sada je kada prazna.Pored lesha koji lezi u kadi nalazi se prsten koji je voda ostavila za sobom.";

constexpr std::string_view kKadaBezPrstena =
    "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.";

}  // namespace

// Only states 1 to 3 have a text; any other state leaves the previous description in place.
void opisKade(GameState& s) {
    switch (s.kada.stanje) {
    case 1: s.kada.opis = kKadaPuna; break;
    case 2: s.kada.opis = kKadaPrazna; break;
    case 3: s.kada.opis = kKadaBezPrstena; break;
    default: break;
    }
}

Game::Game(GameState& state, View& view, Sound& sound, RandomSource& random)
    : s_(state), view_(view), sound_(sound), random_(random) {}

void Game::Form_Activate() {
    exclusive([this] { novaIgra(); });
}

void Game::novaIgra() {
    muzika();

    s_.zidRazbijen = 0;
    s_.plocaPomerena = 0;
    s_.vampirStanje = 0;
    s_.charobnjakMrtav = 0;
    s_.monahSmiren = 0;

    s_.kljuc.uzet = false;
    s_.svecnjak.uzet = false;
    s_.oklop.uzet = false;
    s_.mapa.uzet = false;
    s_.shibice.uzet = false;
    s_.konopac.uzet = false;
    s_.scroll.uzet = false;
    s_.duh.prisutan = true;
    s_.kada.stanje = 1;

    s_.grob.opis = kGrob;

    s_.sekira.uzet = false;
    s_.veshala.stanje = 1;
    s_.fiokaOtkljucana = 0;

    // Must come after kada.stanje is set to 1, since the description is derived from it.
    opisKade(s_);

    s_.x = 2;
    s_.y = 0;
    s_.spr = 1;

    osvezi();
}

// With music switched off, a one-shot file plays instead of the looping background.
void Game::muzika() {
    if (sound_.musicSwitchedOff())
        playSound("/nista.wav", SoundMode::Once);
    else
        playSound("/pozadina.wav", SoundMode::Loop);
}

void Game::showMessage(std::string_view text) {
    const Scoped<Waiting> box(waiting_, Waiting::Box);
    view_.message(text);
}

std::string Game::askFor(std::string_view prompt) {
    const Scoped<Waiting> box(waiting_, Waiting::Box);
    return view_.input(prompt);
}

void Game::playSound(std::string_view relPath, SoundMode mode) {
    // Only a waited sound marks the wait; other modes keep waiting_ as it stands.
    const Scoped<Waiting> sound(waiting_, mode == SoundMode::Wait ? Waiting::Sound : waiting_);
    sound_.play(relPath, mode);
}

void Game::runHeldPress() {
    // Carried out as an ordinary press: its button may have been disabled by
    // what the wait led to, and a disabled button takes no press.
    const Handler held = std::exchange(held_, nullptr);
    // Cleared before it runs, so a handler that waits again cannot replay itself; nothing runs
    // once the program has ended.
    if (held && !ended_ && enabledNow(held)) (this->*held)();
}

bool Game::enabledNow(Handler handler) const {
    // The refresh enables a movement button exactly when its exit is open.
    static constexpr std::pair<Handler, int Exits::*> kMoves[] = {
        {&Game::Command1_Click, &Exits::sever}, {&Game::Command2_Click, &Exits::zapad},
        {&Game::Command3_Click, &Exits::jug},   {&Game::Command4_Click, &Exits::istok},
        {&Game::Command5_Click, &Exits::gore},  {&Game::Command6_Click, &Exits::dole},
    };
    // A move counts as enabled only when its exit equals 1, e.g. Command3_Click needs s_.jug == 1.
    for (const auto& [move, exit] : kMoves)
        if (move == handler) return s_.*exit == 1;
    return true;  // the action buttons and the portrait are never disabled
}

void Game::endProgram() {
    // Set before the view ends, so a held press is never run afterwards.
    ended_ = true;
    view_.endProgram();
}
