/*
 * Steps the title story's scroll and fills the difficulty range into a text.
 */
#include "Title.h"

namespace title {

void StoryScroll::step() {
    if (top_ < -8600) top_ = 1000;
    top_ -= 100;
}

std::string withDifficultyRange(std::string_view told) {
    return text::filled(told, {std::to_string(kEasiest), std::to_string(kHardest)});
}

}  // namespace title
