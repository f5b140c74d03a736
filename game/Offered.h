#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ActionRule;

// What an input box offers the player: the words of a rule book, as the
// player's language types them, whose thing one of the texts shown names in
// any of its forms (world/Forms.h). Forms match whole words, whatever their
// letter case; each word comes once, in alphabetical order. Only what was
// shown is offered: never a hint of what lies ahead.
std::vector<std::string> offered(std::span<const ActionRule> book, std::span<const std::string_view> shown);
