// Every picture the game shows, told in words in every language it speaks.
#include "world/PictureTexts.h"
#include "support/PictureNames.h"
#include "text/Text.h"
#include "world/Rooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Each picture must have a description id, a text in every language that differs from the source
// id outside the source language, and at most two sentence ends; then every described picture must
// be one the game names.
TEST(PictureTexts, EveryPictureOfTheTableIsToldInOneOrTwoSentencesInEveryLanguage) {
    const std::set<std::string> named = picturesNamed();
    // The count is pinned, so a picture added or dropped fails here first.
    ASSERT_EQ(named.size(), 26u + 12 + 6);
    for (const std::string& path : named) {
        const std::string_view id = picture::describe(path);
        ASSERT_FALSE(id.empty()) << path << " is told nothing";
        for (std::string_view language : text::languages()) {
            ASSERT_TRUE(text::use(language));
            const std::string_view said = text::tr(id);
            if (language != text::kSource) {
                // In the source language the id is the text itself, so only other languages must
                // differ.
                EXPECT_NE(said, id) << path << " is not told in " << language;
            }
            // Counts '.', '!' and '?' as sentence ends: "A. B!" counts two and passes, while an
            // ellipsis "..." alone already counts three.
            EXPECT_LE(std::count_if(said.begin(), said.end(), [](char c) { return c == '.' || c == '!' || c == '?'; }),
                      2)
                << path << " in " << language << ": " << said;
        }
        // Back to the source language before the next picture, as the loop left the last language
        // in use.
        text::use(text::kSource);
    }
    for (const picture::Described& d : picture::descriptions())
        EXPECT_TRUE(named.count(std::string(d.picture))) << d.picture << " is no picture of the game";
    EXPECT_TRUE(picture::describe("/resursi/nema.jpg").empty());
}

// A room that shows another picture says another thing: the dagger gone, the tub drained.
TEST(PictureTexts, EveryRoomPictureIsToldInWordsOfItsOwn) {
    std::set<std::string_view> pictures, told;
    for (const Room& room : rooms::all())
        for (const RoomRule& rule : room)
            if (pictures.insert(rule.picture).second) told.insert(picture::describe(rule.picture));
    EXPECT_EQ(pictures.size(), 26u);
    // Equal sizes mean no two different room pictures share one description.
    EXPECT_EQ(told.size(), pictures.size());
}
