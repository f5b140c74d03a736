#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// The whole number `text` is, every byte of it, or none: the saved game's
// and the options' fields are read so.
template <class Number>
std::optional<Number> whole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
