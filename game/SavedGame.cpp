/*
 * Turns a SavedGame into lines of text and reads them back. writeSave writes a versioned first
 * line, then the difficulty, random, portrait and picked lines, then one line per entry of
 * fields(), and summed appends a checksum line. readSave refuses a file as soon as one check
 * fails, in this order: size, magic and version, checksum, the key/value lines, each value's
 * range, and finally reachable(), which asks Reach, the room rules, the title's composure scale
 * and the backpack whether any play could arrive at this state. toldReason turns each refusal into
 * the player's words.
 */
#include "SavedGame.h"

#include "Reach.h"
#include "Title.h"
#include "state/Random.h"
#include "state/Whole.h"
#include "text/Text.h"
#include "world/Backpack.h"
#include "world/Pictures.h"
#include "world/Rooms.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace {

// readSave compares this prefix exactly, trailing blank included, and reads the rest of the first
// line as the version number.
constexpr std::string_view kMagic = "mrkodol-save ";

// One number of the record: its key, how to read and set it, and the values a game can reach.
struct Field {
    std::string_view key;
    long (*get)(const GameState&);
    void (*set)(GameState&, long);
    // Both bounds are inclusive; readSave refuses a value outside them before set is ever called,
    // so the casts in the setters only see in-range numbers.
    long lowest, highest;
};

// For a plain number reached through a pointer to a member of GameState or one of its bases
// (Progress, Exits): get widens it to long, set narrows it back to the member's own type.
template <auto member>
Field number(std::string_view key, long lowest, long highest) {
    using Value = std::remove_cvref_t<decltype(std::declval<GameState&>().*member)>;
    return {key, [](const GameState& s) { return static_cast<long>(s.*member); },
            [](GameState& s, long v) { s.*member = static_cast<Value>(v); }, lowest, highest};
}

// part defaults to Item::carried; set turns any nonzero value into true, though readSave has
// already limited the value to 0 or 1.
template <auto object, auto part = &Item::carried>
Field flag(std::string_view key) {
    return {key, [](const GameState& s) { return static_cast<long>((s.*object).*part); },
            [](GameState& s, long v) { (s.*object).*part = v != 0; }, 0, 1};
}

// Like number, but reaches one level into a sub-object, such as the tub's state enum.
template <auto object, auto part>
Field state(std::string_view key, long lowest, long highest) {
    using Value = std::remove_cvref_t<decltype(std::declval<GameState&>().*object.*part)>;
    return {key, [](const GameState& s) { return static_cast<long>((s.*object).*part); },
            [](GameState& s, long v) { (s.*object).*part = static_cast<Value>(v); }, lowest, highest};
}

// Composure has no floor in play; lower than a lifetime of scares is no game's.
constexpr long kLowestComposure = -1'000'000;
// A scare takes a tick, and a tick draws the portrait's frame, the scare's
// sound and its roll: no more scares than a third of the draws.
constexpr long kDrawsAScare = 3;

// In the order they are written.
const std::vector<Field>& fields() {
    // Built once on the first call. The same order drives writing and reading. A key added here
    // makes older files that lack its line refused as Unreachable.
    static const std::vector<Field> all = {
        number<&Progress::x>("x", 1, 3),
        number<&Progress::y>("y", 0, 5),
        number<&Progress::floor>("floor", 0, 2),
        number<&Exits::north>("north", 0, 1),
        number<&Exits::south>("south", 0, 1),
        number<&Exits::east>("east", 0, 1),
        number<&Exits::west>("west", 0, 1),
        number<&Exits::up>("up", 0, 1),
        number<&Exits::down>("down", 0, 1),
        number<&Progress::monkAtRest>("monkAtRest", 0, 1),
        number<&Progress::wizardDead>("wizardDead", 0, 1),
        number<&Progress::vampire>("vampire", 0, 2),
        number<&Progress::slabMoved>("slabMoved", 0, 1),
        number<&Progress::wallBroken>("wallBroken", 0, 1),
        number<&Progress::composure>("composure", kLowestComposure, title::kComposureAtEasiest),
        number<&Progress::drawerUnlocked>("drawerUnlocked", 0, 1),
        flag<&GameState::matches>("matches"),
        flag<&GameState::candlestick, &Candlestick::carried>("candlestick"),
        flag<&GameState::candlestick, &Candlestick::lit>("candleLit"),
        flag<&GameState::dagger>("dagger"),
        flag<&GameState::axe>("axe"),
        flag<&GameState::shovel>("shovel"),
        flag<&GameState::goblet>("goblet"),
        flag<&GameState::map>("map"),
        flag<&GameState::rope>("rope"),
        flag<&GameState::boat>("boat"),
        flag<&GameState::key>("key"),
        flag<&GameState::medallion>("medallion"),
        flag<&GameState::bible>("bible"),
        flag<&GameState::scroll>("scroll"),
        flag<&GameState::ring>("ring"),
        flag<&GameState::treasure>("treasure"),
        flag<&GameState::painting>("painting"),
        flag<&GameState::compass>("compass"),
        // Every game fills the tub, hangs the monk and lets the ghost walk.
        state<&GameState::tub, &Tub::state>("tub", 1, 3),
        state<&GameState::gallows, &Gallows::state>("gallows", 1, 2),
        flag<&GameState::ghost, &Ghost::present>("ghost"),
        flag<&GameState::hourglass, &Hourglass::found>("hourglass"),
    };
    return all;
}

// 64-bit FNV-1a over each byte read as unsigned char, so bytes above 127 hash the same whether
// char is signed or not.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Sixteen lowercase hex digits, zero-padded, most significant first; for example 0x1f gives
// fourteen zeros and then "1f". Digits are filled from index 15 down, shifting four bits each
// step.
std::string hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = kDigits[value & 0xf];
    return out;
}

// Portraits a game can show: none yet, a frame, the scare (or the calmer
// scares' startled face) or the mad face.
bool aPortrait(std::string_view path) {
    // The empty view matches the empty portrait a game has before its first tick.
    for (std::string_view face : {std::string_view(), picture::scare, picture::startled, picture::madFace})
        if (path == face) return true;
    for (int frame = 1; frame <= picture::kPortraitFrames; ++frame)
        if (path == picture::portraitFrame(frame)) return true;
    return false;
}

// The draws a random source's place says it has made, or nothing.
std::optional<long> drawsMade(std::string_view where) {
    // The place must contain a blank and be accepted by SeededRandom::standAt; the number after
    // the first blank is the count of draws made.
    const std::size_t blank = where.find(' ');
    if (blank == std::string_view::npos || !SeededRandom(0).standAt(where)) return std::nullopt;
    return whole<long>(where.substr(blank + 1));
}

// What a game at rest always holds: the hero in a room he can walk to, its
// exits open as that room's version draws them, every deed and thing
// carried with what it takes, the bar within its range and no lower than
// the scares the draws allow, a line picked only among those listed.
bool reachable(const SavedGame& g) {
    const GameState& s = g.state;
    const Room* room = rooms::at({s.x, s.y, s.floor});
    const RoomRule* drawn = room ? rooms::drawn(*room, s) : nullptr;
    // The exits stored in the state must equal those the room draws for this very state, so
    // hand-opened exits are refused.
    if (!drawn || static_cast<const Exits&>(s) != drawn->exits || !reach::unaccounted(s).empty()) return false;
    const std::optional<long> draws = drawsMade(g.random);
    // The lower bound of composure uses integer division. For example, a maximum of 100 with 31
    // draws allows composure down to 100 - 31/3 = 90.
    if (!draws || g.composureMaximum < title::composureAt(title::kHardest) ||
        g.composureMaximum > title::composureAt(title::kEasiest) || s.composure > g.composureMaximum ||
        s.composure < g.composureMaximum - *draws / kDrawsAScare)
        return false;
    const auto lines = backpack(s);
    const auto listed = std::count_if(lines.begin(), lines.end(), [](const BackpackLine& l) { return l.carried; });
    // picked is -1 for none, or an index below the number of carried backpack lines.
    if (g.picked < -1 || g.picked >= listed) return false;
    return aPortrait(g.portrait);
}

}  // namespace

std::string writeSave(const SavedGame& g) {
    std::string out = std::string(kMagic) + std::to_string(kSaveVersion) + "\n";
    // Only the difficulty is stored. readSave rebuilds the maximum with composureAt, so a maximum
    // that matches no difficulty does not survive a round trip.
    out += "difficulty " + std::to_string(title::difficultyOf(g.composureMaximum)) + "\n";
    out += "random " + g.random + "\n";
    out += "portrait " + g.portrait + "\n";
    out += "picked " + std::to_string(g.picked) + "\n";
    for (const Field& f : fields()) out += std::string(f.key) + " " + std::to_string(f.get(g.state)) + "\n";
    return summed(out);
}

std::string summed(std::string_view lines) { return std::string(lines) + "sum " + hex(fnv1a(lines)) + "\n"; }

std::variant<SavedGame, SaveRefusal> readSave(std::string_view bytes) {
    // Size and version are checked before the checksum, so a file of another version reads as
    // Newer or Older even when its lines were altered.
    if (bytes.empty()) return SaveRefusal::Empty;
    if (bytes.size() > kMostSaveBytes) return SaveRefusal::Huge;
    const std::size_t firstEnd = bytes.find('\n');
    const std::string_view first = bytes.substr(0, firstEnd);
    if (first.substr(0, kMagic.size()) != kMagic) return SaveRefusal::NotASave;
    const auto version = whole<long>(first.substr(kMagic.size()));
    if (!version) return SaveRefusal::NotASave;
    if (*version > kSaveVersion) return SaveRefusal::Newer;
    if (*version < kSaveVersion) return SaveRefusal::Older;

    // The last line sums up every byte before it.
    const std::size_t sumAt = bytes.rfind("\nsum ");
    // A file with no newline at all, or no sum line, counts as cut short rather than not ours.
    if (bytes.back() != '\n' || sumAt == std::string_view::npos || firstEnd == std::string_view::npos)
        return SaveRefusal::CutShort;
    // sumAt+5 skips the newline and "sum ". The length drops those 5 bytes plus the final newline:
    // a whole sum line makes bytes.size() equal sumAt+22, which leaves 16.
    const std::string_view sum = bytes.substr(sumAt + 5, bytes.size() - sumAt - 6);
    if (sum.size() != 16) return SaveRefusal::CutShort;
    // The hash covers everything up to and including the newline before "sum", the same bytes
    // summed hashes.
    if (sum != hex(fnv1a(bytes.substr(0, sumAt + 1)))) return SaveRefusal::Altered;

    // Every key once: a record twice, with two values, is no game's.
    std::map<std::string_view, std::string_view> lines;
    // Runs from the line after the first up to sumAt's newline, so every line found ends in a
    // newline. The first blank splits key from value, so a value may itself hold blanks. A line
    // with no blank, or a repeated key, is refused.
    for (std::size_t at = firstEnd + 1; at < sumAt + 1;) {
        const std::size_t end = bytes.find('\n', at);
        const std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || !lines.emplace(line.substr(0, blank), line.substr(blank + 1)).second)
            return SaveRefusal::Unreachable;
    }
    // Each key is erased once taken, so any line left over at the end is one no field asked for.
    const auto take = [&](std::string_view key) -> std::optional<std::string_view> {
        const auto found = lines.find(key);
        if (found == lines.end()) return std::nullopt;
        std::string_view value = found->second;
        lines.erase(found);
        return value;
    };

    SavedGame g;
    const auto difficulty = take("difficulty");
    const auto random = take("random");
    const auto portrait = take("portrait");
    const auto picked = take("picked");
    if (!difficulty || !random || !portrait || !picked) return SaveRefusal::Unreachable;
    const auto difficultyValue = whole<long>(*difficulty);
    const auto pickedValue = whole<long>(*picked);
    // The difficulty must lie from kEasiest up to kHardest.
    if (!difficultyValue || !pickedValue || *difficultyValue < title::kEasiest || *difficultyValue > title::kHardest)
        return SaveRefusal::Unreachable;
    g.composureMaximum = title::composureAt(static_cast<int>(*difficultyValue));
    g.random = std::string(*random);
    g.portrait = std::string(*portrait);
    // Clamped only so the narrowing to int stays in range; -2 and any out-of-range index still
    // fail reachable's check.
    g.picked = static_cast<int>(std::clamp<long>(*pickedValue, -2, 100));
    for (const Field& f : fields()) {
        const auto text = take(f.key);
        const auto value = text ? whole<long>(*text) : std::nullopt;
        // A missing key, a value that is not a whole number, or one out of range refuses the whole
        // file.
        if (!value || *value < f.lowest || *value > f.highest) return SaveRefusal::Unreachable;
        f.set(g.state, *value);
    }
    if (!lines.empty() || !reachable(g)) return SaveRefusal::Unreachable;
    // Reached only by a state that has passed every check.
    describeTub(g.state);
    describeGrave(g.state);
    return g;
}

// Unreachable, and any value not listed, falls through to the final text.
std::string_view toldReason(SaveRefusal why) {
    switch (why) {
        case SaveRefusal::Empty:
            return text::tr("zapis je prazan");
        case SaveRefusal::Huge:
            return text::tr("zapis je prevelik");
        case SaveRefusal::NotASave:
            return text::tr("to nije sachuvana igra");
        case SaveRefusal::Newer:
            return text::tr("zapis je iz novije verzije igre");
        case SaveRefusal::Older:
            return text::tr("zapis je iz starije verzije igre");
        case SaveRefusal::CutShort:
            return text::tr("zapis je prekinut");
        case SaveRefusal::Altered:
            return text::tr("zapis je izmenjen");
        case SaveRefusal::Unreachable:
            break;
    }
    return text::tr("u zapisu je stanje do kog igra ne mozhe da dodje");
}
