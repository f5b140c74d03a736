/*
 * Maps each of the core's enumerations to the name the page uses for it, through one string array
 * per enumeration that is indexed by the enumerator's value. The of() overloads choose the array
 * from the argument's type. A static_assert ties each array's length to the enumeration's last
 * enumerator.
 */
#pragma once

#include "game/Design.h"
#include "state/Screen.h"

#include <cstddef>
#include <iterator>
#include <string_view>

// The names the page knows the core's enumerations by, in design.json and in
// the screen description: each the enumerator's own name, in its order.
namespace names {

// The position in this array is the Button value, so the order must follow the enumeration. For
// example, the value 0 reads "North", and screen()'s loop over the first kMoveButtons values names
// the open exits from the front of this list.
inline constexpr std::string_view kButtons[] = {"North",   "West", "South", "East", "Up",         "Down",
                                                "Examine", "Take", "Use",   "Quit", "LookAround", "Portrait"};
// A count check: an enumerator added or dropped at the end breaks the build, but two enumerators
// swapped or renamed keep the count and pass.
static_assert(std::size(kButtons) == static_cast<std::size_t>(Button::Portrait) + 1);

inline constexpr std::string_view kMonsters[] = {"ghost", "wizard", "vampire"};
static_assert(std::size(kMonsters) == static_cast<std::size_t>(Monster::vampire) + 1);

inline constexpr std::string_view kEvents[] = {"Scare", "MadFace", "VampireRises", "Escape", "Quit", "Death", "Sound"};
static_assert(std::size(kEvents) == static_cast<std::size_t>(Event::Sound) + 1);

inline constexpr std::string_view kWindows[] = {"Title", "Game", "Closed"};
static_assert(std::size(kWindows) == static_cast<std::size_t>(Screen::Window::Closed) + 1);

inline constexpr std::string_view kBoxes[] = {"none", "message", "input"};
static_assert(std::size(kBoxes) == static_cast<std::size_t>(Screen::Box::Kind::Input) + 1);

inline constexpr std::string_view kParts[] = {
    "Move",        "Action",       "Quit",       "Portrait",        "PortraitFrame", "Composure",    "Backpack",
    "Monster",     "RoomPicture",  "RoomTitle",  "RoomDescription", "GameName",      "AmbientTimer", "Estate",
    "StoryFrame",  "Story",        "StoryTimer", "Invitation",      "Start",         "Exit",         "Difficulty",
    "MusicSwitch", "MusicCaption", "Continue",   "SoundCaption",    "Hint",          "Options",      "StoryStop"};
static_assert(std::size(kParts) == static_cast<std::size_t>(design::Part::StoryStop) + 1);

template <std::size_t N, class Enum>
constexpr std::string_view of(const std::string_view (&names)[N], Enum value) {
    // Does no range check. It relies on value being a declared enumerator, each of which the
    // static_asserts above guarantee has an entry.
    return names[static_cast<std::size_t>(value)];
}

constexpr std::string_view of(Button value) { return of(kButtons, value); }
constexpr std::string_view of(Monster value) { return of(kMonsters, value); }
constexpr std::string_view of(Event value) { return of(kEvents, value); }
constexpr std::string_view of(Screen::Window value) { return of(kWindows, value); }
constexpr std::string_view of(Screen::Box::Kind value) { return of(kBoxes, value); }
constexpr std::string_view of(design::Part value) { return of(kParts, value); }

}  // namespace names
