// The windows' design table, which every front end lays out from.
#include "game/Design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

TEST(DesignTable, EveryNameItUsesIsOneControlOfItsWindow) {
    for (const design::Window* window : {&design::gameScreen, &design::titleScreen}) {
        std::set<std::string_view> names;
        for (const design::Control& c : window->controls) {
            EXPECT_TRUE(names.insert(c.name).second) << window->name << ": " << c.name << " twice";
        }
        for (const design::Control& c : window->controls) {
            if (c.face != Face::None) {
                EXPECT_GT(c.points, 0) << c.name;
            }
            if (!c.frame.empty()) {
                EXPECT_TRUE(names.count(c.frame)) << c.name << " in " << c.frame;
                continue;  // a frame clips what lies in it (the story scrolls through its own)
            }
            EXPECT_LE(c.box.left + c.box.width, window->client.width) << c.name;
            EXPECT_LE(c.box.top + c.box.height, window->client.height) << c.name;
        }
        std::set<std::string_view> tabs;
        for (std::string_view name : window->tabOrder) {
            EXPECT_TRUE(names.count(name)) << window->name << " tabs to " << name;
            EXPECT_TRUE(tabs.insert(name).second) << name << " twice in the tab order";
        }
    }
}
