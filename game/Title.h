#pragma once

#include "text/Text.h"

#include <array>
#include <string>
#include <string_view>

// The title screen as every front end tells it: its texts, its story's
// scroll and the difficulty's range. What START and IZLAZ do is the
// Session's; how the title is drawn, each front end's own.
namespace title {

// Label1: the story. These texts are catalogue ids: shown through text::tr.
inline constexpr std::string_view kStory = text::mark(
    "Za vreme boravka u novoformiranoj Alexandrijskoj biblioteci,TORNAVIK je u starim knjigama i pozutelim "
    "rukopisima pronashao neshto shto mu nije davalo mira.Pre sedamdeset godina jedan bogatash je nestao bez "
    "traga,a sa njim i njegovo neopisivo blago.Godinama su ga progonili neprijatelji i on je pobegao od njih "
    "svih,a niko nikada nije saznao kuda.Ali stare knjige kazu istinu:sakrio se na jednom ukletom imanju usred "
    "mochvare,gde od davnina obitavaju nechiste sile.Njima je platio svojim bogatstvom da mu pruze "
    "utochishte...i ko zna shta josh.Da li che TORNAVIK posle sedamdeset godina uspeti da udje u trag tom "
    "chudnom choveku?");

// Label2: the invitation.
inline constexpr std::string_view kInvitation = text::mark(
    "Da li zelite da krenete na put pun opasnosti,koji vas moze koshtati zivota,a mozda i dushe?Da li se "
    "usudjujete da potrazite blago i reshite misteriju chuvenog bogatasha?Dobro razmislite...i kliknite na "
    "START tek kada budete sigurni!");

// START's two message boxes, in order.
inline constexpr std::array<std::string_view, 2> kStartMessages = {
    text::mark("Trag te je doveo do mochvare negde na Kosovu.Taman kad si nashao nekakvo staro pristaniste,tvoj "
               "izubijani chamac je potonuo."),
    text::mark("TORNAVIK:`uh,jebem ti kineske chamce`"),
};

// Timer1: the story rises through its frame, 100 twips every half second,
// and once it has gone out at the top it comes up again from below.
class StoryScroll {
public:
    static constexpr int kIntervalMs = 500;
    // The story's top in twips within its frame, as drawn now.
    int top() const { return top_; }
    void step();
    // Moved by the reader while it stood still: it rises on from there.
    void moveTo(int top) { top_ = top; }

private:
    int top_ = 1560;
};

// The control of ours that stops the story and sets it moving again, by
// what it does next.
// TRANSLATORS: the title's button that stops the scrolling story, to be read at the reader's pace.
inline constexpr std::string_view kStopStory = text::mark("Zaustavi prichu");
// TRANSLATORS: the title's button that sets the stopped story scrolling again.
inline constexpr std::string_view kMoveStory = text::mark("Pokreni prichu");

// The difficulty slider's range.
inline constexpr int kEasiest = 0;
inline constexpr int kHardest = 10;

// The hero's composure at the start of a night, and the difficulty it was
// chosen at: the harder, the less of it. A number out of range is held to it.
inline constexpr int kComposureAtEasiest = 20;
constexpr int composureAt(int difficulty) {
    return kComposureAtEasiest - (difficulty < kEasiest ? kEasiest : difficulty > kHardest ? kHardest : difficulty);
}
constexpr int difficultyOf(int composureMaximum) { return kComposureAtEasiest - composureMaximum; }
// A text naming the difficulty's range as %1 to %2, filled.
std::string withDifficultyRange(std::string_view told);

}  // namespace title
