/*
 * Turns PlayerOptions into a small text and back. The first line is the magic prefix and the
 * format version, and every line after it is one key followed by its value. Both directions walk
 * the same fields table, so a field added there is written and read alike. Reading is lenient: a
 * line that cannot be used is skipped, so that field keeps its default.
 */
#include "PlayerOptions.h"
#include "Whole.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kMagic = "mrkodol-opcije ";
// Far longer than any options file of ours.
constexpr std::size_t kMostBytes = 4096;

// One field of the file: its key, and how to read and write it, within its range.
struct Field {
    // Exactly one of number and flag is set, and it names the member this key reads and writes.
    std::string_view key;
    int PlayerOptions::*number = nullptr;
    bool PlayerOptions::*flag = nullptr;
    // These bounds default to 0 to 1, which fits the flags; each number field gives its own range.
    int lowest = 0, highest = 1;
};

const std::vector<Field>& fields() {
    // The table is built on first use. Its order is the order in which writeOptions writes the
    // lines.
    static const std::vector<Field> all = {
        {"musicVolume", &PlayerOptions::musicVolume, nullptr, 0, 100},
        {"effectsVolume", &PlayerOptions::effectsVolume, nullptr, 0, 100},
        {"captions", nullptr, &PlayerOptions::captions},
        {"calmerScares", nullptr, &PlayerOptions::calmerScares},
        {"stillText", nullptr, &PlayerOptions::stillText},
        {"textSize", &PlayerOptions::textSize, nullptr, 100, PlayerOptions::kLargestText},
    };
    return all;
}

}  // namespace

std::string writeOptions(const PlayerOptions& options) {
    std::string out = std::string(kMagic) + std::to_string(kOptionsVersion) + "\n";
    for (const Field& f : fields())
        out += std::string(f.key) + " " +
               std::to_string(f.number ? options.*f.number : static_cast<int>(options.*f.flag)) + "\n";
    return out;
}

std::optional<PlayerOptions> readOptions(std::string_view bytes) {
    if (bytes.size() > kMostBytes || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    const std::size_t firstEnd = bytes.find('\n');
    // The prefix matched, so any newline lies after it. With no newline, firstEnd is npos and
    // substr clamps the length to the rest of the bytes.
    std::string_view first = bytes.substr(kMagic.size(), firstEnd - kMagic.size());
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    const auto version = whole<int>(first);
    // Only an unreadable or non-positive version rejects the whole file; a later version is still
    // read, line by line.
    if (!version || *version < 1) return std::nullopt;
    PlayerOptions options;
    // `at` always sits on the newline that ended the previous line. The loop stops when no newline
    // is left, or when the last newline is the final byte.
    for (std::size_t at = firstEnd; at != std::string_view::npos && at + 1 < bytes.size();) {
        const std::size_t end = bytes.find('\n', at + 1);
        std::string_view line = bytes.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        at = end;
        const std::size_t blank = line.find(' ');
        const auto value = blank == std::string_view::npos ? std::nullopt : whole<int>(line.substr(blank + 1));
        const auto field = std::find_if(fields().begin(), fields().end(),
                                        [&](const Field& f) { return f.key == line.substr(0, blank); });
        // Unknown keys, lines without a value, and values out of range are all skipped. For
        // example, "musicVolume 150" leaves the volume at 100. A key that appears twice takes its
        // later value.
        if (!value || field == fields().end() || *value < field->lowest || *value > field->highest) continue;
        if (field->number)
            options.*field->number = *value;
        else
            options.*field->flag = *value != 0;
    }
    return options;
}
