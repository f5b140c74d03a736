#pragma once

#include "text/Text.h"

#include <QString>

#include <string_view>

// The core's UTF-8 texts as Qt's strings.
inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// A catalogue id as the player's language shows it.
inline QString translated(std::string_view msgid) { return qs(text::tr(msgid)); }
