#include "Media.h"

std::vector<MediaFile> soundFiles() { return {}; }
