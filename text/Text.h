#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The game's texts in the player's language. Serbian is the source: every
// text in the sources is its own catalogue key (msgid), and under Serbian it
// is shown exactly as written. Other languages come from po/LL.po, compiled
// into the program at build time (see text/CMakeLists.txt).
namespace text {

// Markers for po/mrkodol.pot (xgettext's keywords, see po/extract.cmake):
// they return their text unchanged, to be translated where it is shown.
constexpr std::string_view mark(std::string_view msgid) { return msgid; }
// A word the player types or picks, looked up under the context "typed".
constexpr std::string_view word(std::string_view msgid) { return msgid; }
// Every form in which the texts name a thing the player types, comma-separated
// (world/Forms.h), looked up under the context "forms".
constexpr std::string_view forms(std::string_view msgid) { return msgid; }
// A terminal command, looked up under the context "command".
constexpr std::string_view command(std::string_view msgid) { return msgid; }
// An answer typed to the terminal's title questions, under the context "answer".
constexpr std::string_view answer(std::string_view msgid) { return msgid; }

inline constexpr std::string_view kTyped = "typed";
inline constexpr std::string_view kForms = "forms";
inline constexpr std::string_view kCommand = "command";
inline constexpr std::string_view kAnswer = "answer";
inline constexpr std::string_view kSource = "sr";

// The text in the current language; the msgid itself when it has no entry.
std::string_view tr(std::string_view msgid);
std::string_view tr(std::string_view context, std::string_view msgid);
// What a typed (or picked) word means: the msgid whose "typed" translation
// it is, exactly as typed. A word of no entry means nothing (empty).
std::string_view typedId(std::string_view typed);
// A text with %1, %2 ... filled by the values in order; each stands once, in
// whatever order the language puts them.
std::string filled(std::string_view told, std::initializer_list<std::string_view> values);

// Every language the program speaks, the source first.
std::span<const std::string_view> languages();
// Switches to a language of languages(); false, and nothing changed, otherwise.
bool use(std::string_view language);
std::string_view current();

// gettext's choice from the environment: the locale is the first set of
// LC_ALL, LC_MESSAGES, LANG; under C or POSIX (or none) the source language,
// else the first of LANGUAGE's list, then the locale, that has a catalogue
// ("en_US.UTF-8" tries en_US, then en); none, the source language.
std::string_view chosen(const std::function<const char*(const char*)>& environment);

}  // namespace text
