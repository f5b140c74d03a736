// libFuzzer: any byte string is a saved game to load. It is refused whole or
// read, and a game read continues with every invariant holding; nothing may
// crash, hang or leak. Half the inputs get their last line summed anew, so
// the fuzzer reaches past the sum into the fields.
#include "game/SavedGame.h"
#include "game/Session.h"
#include "support/Invariants.h"
#include "support/Recording.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!bytes.empty() && (bytes.back() & 1)) {
        bytes.pop_back();
        if (const std::size_t sum = bytes.rfind("sum ");
            sum != std::string::npos && (sum == 0 || bytes[sum - 1] == '\n'))
            bytes = summed(std::string_view(bytes).substr(0, sum));
    }
    auto read = readSave(bytes);
    auto* saved = std::get_if<SavedGame>(&read);
    if (!saved) return 0;
    // What is read writes back to what reads the same.
    const std::string again = writeSave(*saved);
    if (!std::holds_alternative<SavedGame>(readSave(again)) || writeSave(std::get<SavedGame>(readSave(again))) != again)
        broken("a save read does not write back the same");

    MemoryStore store;
    store.bytes = bytes;
    Log log;
    RecordingView view{log};
    RecordingSound sound{log};
    SeededRandom random(1);
    Session session(view, sound, random, store);
    view.watch(session.screen(),
               {[&](unsigned box, std::string typed) { session.answer(box, typed); }, [&] { session.soundEnded(); }});
    session.setClock(Clock::EachPress);
    session.load();
    session.lookForSavedGame();
    if (!session.screen().savedGame) broken("a save read is not offered");
    session.continueGame(false);
    if (!session.game()) broken("a save offered does not continue");
    if (const auto failures = brokenInvariants(*session.game(), view); !failures.empty())
        broken("a continued game breaks: " + failures.front());
    for (const Button b : {Button::LookAround, Button::Portrait, Button::North, Button::Down}) {
        session.press(b);
        if (!session.game()) return 0;  // the game may end
        if (const auto failures = brokenInvariants(*session.game(), view); !failures.empty())
            broken("a continued game breaks after a press: " + failures.front());
    }
    return 0;
}
