#pragma once

#include <span>
#include <string_view>

// Every picture of world/Pictures.h in words, for a player who cannot see
// it: what a seeing player learns from it, and no more. Each is a catalogue
// id, translated where it is told.
namespace picture {

struct Described {
    std::string_view picture;  // the path as Pictures.h names it
    std::string_view text;
};

// The pictures the table names by path; the portrait's frames are told as
// the portrait is, and are not listed.
std::span<const Described> descriptions();

// What a picture shows, as a catalogue id; empty for a path of no picture.
std::string_view describe(std::string_view relPath);

}  // namespace picture
