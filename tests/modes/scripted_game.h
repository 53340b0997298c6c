#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "modes/run_mode.h"
#include "tests/support/captured.h"
#include "tests/support/onlooker.h"
#include "tests/support/scene.h"
#include "tests/support/stage.h"
#include "views/viewport.h"

namespace brimtal {

// A test first writes down what the player will do and see, and then runs a mode on that script.
struct ScriptedGame : testing::Test, Stage {
    // Small enough to lie centred in the window, and so clear of the side menu.
    static constexpr Point kBoard{4, 4};

    Onlooker onlooker;
    Captured errors{std::cerr};
    Viewport viewport{kBoard, {128, 64}, screen.getSize()};

    void useMap(const std::string& rows, const std::string& name = "icu.map") const {
        home.write(".brimtal/maps/" + name, "BTmap_V01 4 4 " + rows + '\n');
    }

    void press(std::initializer_list<EventCode> inputs) {
        for (const EventCode input : inputs) {
            screen.script.emplace_back([input] { return input; });
        }
    }

    void atPixel(Point pixel, EventCode input) {
        screen.script.emplace_back([=, this] {
            screen.mouse = pixel;
            return input;
        });
    }

    void atCell(Point cell, EventCode input) { atPixel(viewport.cellToPixel(cell) + Point{64, 32}, input); }

    void order(Point from, Point to) {
        atCell(from, EventCode::LeftPressed);
        atCell(to, EventCode::RightPressed);
    }

    // Lets a frame be shown first.
    void then(const std::function<void()>& action) {
        press({EventCode::None});
        screen.script.emplace_back([action] {
            action();
            return EventCode::None;
        });
    }

    void click(const std::string& row) {
        then([=, this] { screen.mouse = onlooker.findRow(row); });
        press({EventCode::LeftPressed});
    }

    void see(const std::string& row) {
        then([=, this] { onlooker.findRow(row); });
    }

    void see(const std::string& picture, Point cell) {
        then([=, this] { Onlooker::findPicture(picture, viewport.cellToPixel(cell)); });
    }

    RunModeId run(RunMode&& mode) const {
        const RunModeId next = mode.run();
        EXPECT_EQ(screen.script.size(), 0U) << "The mode ended before its script";
        return next;
    }
};

}  // namespace brimtal
