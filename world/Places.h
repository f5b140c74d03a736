/*
 * Fixed coordinates for every room, one each, on the grid Position describes. Each room's rules
 * are placed at these coordinates, and rooms::at finds a room by comparing them with a given
 * place.
 */
#pragma once

#include "world/Position.h"

// Every room's place, under the room catalogue's name for the room.
namespace place {

// The grounds.
inline constexpr Position pier{2, 0, 1};
inline constexpr Position gate{2, 1, 1};
inline constexpr Position courtyard{2, 2, 1};
inline constexpr Position graveyard{1, 2, 1};
inline constexpr Position workshop{3, 2, 1};
inline constexpr Position backyard{2, 4, 1};
inline constexpr Position forestEdge{1, 4, 1};
inline constexpr Position gallows{3, 4, 1};

// The house.
inline constexpr Position hall{2, 3, 1};
inline constexpr Position diningRoom{1, 3, 1};
inline constexpr Position bathroom{3, 3, 1};
// The landing lies directly above the hall and the cellar directly below it: all three share x 2
// and y 3, on floors 2, 1 and 0.
inline constexpr Position landing{2, 3, 2};
inline constexpr Position bedroom{1, 3, 2};
inline constexpr Position servantsRoom{3, 3, 2};
inline constexpr Position corridor{2, 4, 2};
inline constexpr Position livingRoom{1, 4, 2};
inline constexpr Position guestRoom{3, 4, 2};
inline constexpr Position trophyRoom{2, 5, 2};
inline constexpr Position library{1, 5, 2};

// Below ground.
inline constexpr Position cellar{2, 3, 0};
inline constexpr Position passage{2, 2, 0};
// The crypt, at x 1 and y 2 on floor 0, lies under the graveyard at the same x and y on floor 1.
inline constexpr Position crypt{1, 2, 0};

}  // namespace place
