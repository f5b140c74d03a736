#pragma once

#include <span>
#include <string_view>

// The compiled catalogues, one .mo image per language in po/LINGUAS,
// generated at build time by text/embed.cmake.
namespace text::detail {

struct Catalogue {
    std::string_view language;
    std::span<const unsigned char> mo;
};

std::span<const Catalogue> catalogues();

}  // namespace text::detail
