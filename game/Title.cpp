#include "Title.h"

namespace title {

void StoryScroll::step() {
    if (top_ < -8600) top_ = 1000;
    top_ -= 100;
}

}  // namespace title
