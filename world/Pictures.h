#pragma once

#include <string>
#include <string_view>

// Every picture the game shows, by name: the rooms (each version of a room
// under its own name), the portrait's frames and faces, and the pictures
// drawn into the windows' designs. The rules name them from here, and the
// media generator paints each of them under the same path. Paths are
// relative to the program's folder.
namespace picture {

// The grounds.
inline constexpr std::string_view pier = "/resursi/most.jpg";
inline constexpr std::string_view gate = "/resursi/kapija.jpg";
inline constexpr std::string_view courtyard = "/resursi/dvoriste1.jpg";
inline constexpr std::string_view graveyard = "/resursi/groblje.jpg";
inline constexpr std::string_view workshop = "/resursi/radionica.jpg";
inline constexpr std::string_view backyard = "/resursi/izakuce.jpg";
inline constexpr std::string_view forestEdge = "/resursi/drva.jpg";
inline constexpr std::string_view gallowsMonkHanging = "/resursi/vesala.jpg";
inline constexpr std::string_view gallowsRopeCut = "/resursi/vesala1.jpg";

// The house.
inline constexpr std::string_view hall = "/resursi/hol.jpg";
inline constexpr std::string_view diningRoomDaggerOnPlate = "/resursi/kuhinja1.jpg";
inline constexpr std::string_view diningRoomDaggerTaken = "/resursi/kuhinja2.jpg";
inline constexpr std::string_view bathroomTubFull = "/resursi/kupatilo.jpg";
inline constexpr std::string_view bathroomTubDrained = "/resursi/kupatilo1.jpg";
inline constexpr std::string_view landing = "/resursi/hodnik1.jpg";
inline constexpr std::string_view bedroom = "/resursi/bracnikrevet1.jpg";
inline constexpr std::string_view servantsRoom = "/resursi/sobarica.jpg";
inline constexpr std::string_view corridor = "/resursi/hodnik2.jpg";
inline constexpr std::string_view livingRoom = "/resursi/kamin.jpg";
inline constexpr std::string_view guestRoom = "/resursi/gost.jpg";
inline constexpr std::string_view trophyRoom = "/resursi/trofej.jpg";
inline constexpr std::string_view library = "/resursi/biblioteka.jpg";

// Below ground.
inline constexpr std::string_view cellar = "/resursi/podrum1.jpg";
inline constexpr std::string_view passage = "/resursi/prolaz.jpg";
inline constexpr std::string_view cryptClosed = "/resursi/kripta.jpg";
inline constexpr std::string_view cryptSlabMoved = "/resursi/kripta1.jpg";

// The hero's portrait: the ambient timer's frames, the scare (or, for a
// player who asked for calmer scares, the hero startled in the dark in its
// place), and the mad face a click on it shows.
inline constexpr int kPortraitFrames = 9;
// Frame 1 to 9: "/resursi/lurak1.gif" to "/resursi/lurak9.gif".
inline std::string portraitFrame(int frame) { return "/resursi/lurak" + std::to_string(frame) + ".gif"; }
inline constexpr std::string_view scare = "/resursi/strah.gif";
inline constexpr std::string_view startled = "/resursi/prenut.gif";
inline constexpr std::string_view madFace = "/resursi/ludak.gif";

// Drawn into the windows' designs: the title's photograph, and the game
// screen's room, portrait and three monsters as they show before a game.
inline constexpr std::string_view estate = "/dizajn/Form1.jpg";
inline constexpr std::string_view designRoom = "/dizajn/Image1.jpg";
inline constexpr std::string_view designPortrait = "/dizajn/Image2.gif";
inline constexpr std::string_view ghost = "/dizajn/dooh.gif";
inline constexpr std::string_view wizard = "/dizajn/crb.gif";
inline constexpr std::string_view vampire = "/dizajn/rampir.gif";

}  // namespace picture
