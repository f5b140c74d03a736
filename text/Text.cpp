/*
 * Translations come from gettext .mo images embedded per language. use() resets one process-wide
 * Current and fills its maps from the matching image. tr() and typedId() then read those maps,
 * falling back to the source text or an empty view. chosen() picks a language from environment
 * variables and can be fed straight to use(). filled() puts values into a translated pattern.
 */
#include "Text.h"

#include "Catalogues.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace text {

namespace {

// gettext joins a context to its msgid with this byte.
constexpr char kContextEnd = '\x04';

// Keys and values are views into the catalogue bytes, not copies, so lookups cost no allocation.
struct Current {
    std::string_view language = kSource;
    std::unordered_map<std::string_view, std::string_view> translations;  // "context\4msgid" or msgid
    std::unordered_map<std::string_view, std::string_view> typedIds;      // translation -> msgid
};

Current& current_() {
    static Current c;
    return c;
}

// Reads four bytes little-endian, or big-endian when swapped; bytes de 12 04 95 read unswapped
// give 0x950412de. A read past the end yields 0.
std::uint32_t word32(std::span<const unsigned char> mo, std::size_t at, bool swapped) {
    if (at + 4 > mo.size()) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(mo[at + i]) << (swapped ? 8 * (3 - i) : 8 * i);
    return v;
}

// A string of the .mo image, or nothing where the image is broken.
std::string_view moString(std::span<const unsigned char> mo, std::size_t entry, bool swapped) {
    // Each table entry is 8 bytes, length then offset. The check is written as a subtraction so
    // offset plus length cannot overflow.
    const std::uint32_t length = word32(mo, entry, swapped);
    const std::uint32_t offset = word32(mo, entry + 4, swapped);
    if (offset > mo.size() || length > mo.size() - offset) return {};
    return {reinterpret_cast<const char*>(mo.data()) + offset, length};
}

void load(Current& c, std::span<const unsigned char> mo) {
    // The magic is tried in one byte order and then the other. If neither matches, nothing loads:
    // tr() returns its msgid, and typedId() returns empty because the language is no longer
    // kSource.
    const bool swapped = word32(mo, 0, false) != 0x950412deU;
    if (word32(mo, 0, swapped) != 0x950412deU) return;
    // The header gives the entry count at 8 and the two table offsets at 12 and 16; entry i sits
    // at table + 8*i.
    const std::uint32_t count = word32(mo, 8, swapped);
    const std::uint32_t originals = word32(mo, 12, swapped);
    const std::uint32_t translations = word32(mo, 16, swapped);
    const std::string typedKey = std::string(kTyped) + kContextEnd;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view msgid = moString(mo, originals + 8 * std::size_t(i), swapped);
        const std::string_view msgstr = moString(mo, translations + 8 * std::size_t(i), swapped);
        if (msgid.empty() || msgstr.empty()) continue;  // the header, or a broken entry
        c.translations.emplace(msgid, msgstr);
        // Entries in the typed context are also indexed by their translation, so typedId() can map
        // a typed word back to its msgid.
        if (msgid.starts_with(typedKey)) c.typedIds.emplace(msgstr, msgid.substr(typedKey.size()));
    }
}

std::string key(std::string_view context, std::string_view msgid) {
    std::string k(context);
    k += kContextEnd;
    k += msgid;
    return k;
}

// Built once: kSource first, then each catalogue's language in catalogue order.
const std::vector<std::string_view>& languageList() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> l{kSource};
        for (const detail::Catalogue& c : detail::catalogues()) l.push_back(c.language);
        return l;
    }();
    return list;
}

bool known(std::string_view language) {
    const auto& l = languageList();
    return std::find(l.begin(), l.end(), language) != l.end();
}

// "en_US.UTF-8@euro" -> "en_US", then "en": the first that is known.
std::string_view knownFor(std::string_view name) {
    // A name that is empty after the cut, such as ".UTF-8", matches nothing.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty()) return {};
    for (std::string_view l : languageList())
        if (l == name) return l;
    name = name.substr(0, name.find('_'));
    for (std::string_view l : languageList())
        if (l == name) return l;
    return {};
}

}  // namespace

std::string_view tr(std::string_view msgid) {
    const Current& c = current_();
    // With nothing loaded, as in the source language, the msgid is its own text.
    if (c.translations.empty()) return msgid;
    const auto found = c.translations.find(msgid);
    return found == c.translations.end() ? msgid : found->second;
}

std::string_view tr(std::string_view context, std::string_view msgid) {
    const Current& c = current_();
    if (c.translations.empty()) return msgid;
    // The context is joined with the same byte load() sees in the image; a missing pair falls back
    // to the bare msgid.
    const auto found = c.translations.find(key(context, msgid));
    return found == c.translations.end() ? msgid : found->second;
}

std::string_view typedId(std::string_view typed) {
    const Current& c = current_();
    // In the source language a typed word is its own id; otherwise an unknown word gives an empty
    // view.
    if (c.language == kSource) return typed;
    const auto found = c.typedIds.find(typed);
    return found == c.typedIds.end() ? std::string_view{} : found->second;
}

std::span<const std::string_view> languages() { return languageList(); }

bool use(std::string_view language) {
    if (!known(language)) return false;
    Current& c = current_();
    // Reset first so no entry of the previous language survives. A known language with no matching
    // catalogue keeps kSource and empty maps.
    c = Current{};
    for (const detail::Catalogue& catalogue : detail::catalogues())
        if (catalogue.language == language) {
            c.language = catalogue.language;
            load(c, catalogue.mo);
        }
    return true;
}

std::string_view current() { return current_().language; }

std::string_view chosen(const std::function<const char*(const char*)>& environment) {
    const auto get = [&](const char* name) -> std::string_view {
        const char* value = environment(name);
        return value ? value : "";
    };
    std::string_view locale;
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG wins. A C or POSIX locale then means the
    // source language and skips LANGUAGE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!(locale = get(name)).empty()) break;
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return kSource;

    std::string_view list = get("LANGUAGE");
    // With LANGUAGE "xx:en_GB", the first entry knownFor() can place wins; only after the list is
    // exhausted is the locale tried.
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const std::string_view l = knownFor(list.substr(0, colon)); !l.empty()) return l;
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    if (const std::string_view l = knownFor(locale); !l.empty()) return l;
    return kSource;
}

// Each value replaces only the first %N, in order: filled("%2 of %1", {"a","b"}) turns "%1" into
// "a", then "%2" into "b", giving "b of a".
std::string filled(std::string_view told, std::initializer_list<std::string_view> values) {
    std::string out(told);
    char mark[] = "%1";
    for (std::string_view value : values) {
        if (const auto at = out.find(mark); at != std::string::npos) out.replace(at, 2, value);
        ++mark[1];
    }
    return out;
}

}  // namespace text
