#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "screen/al5_basic_user_interface.h"
#include "screen/al5_graphic_set.h"
#include "storage/al5_fs_handler.h"
#include "tests/support/temporary_home.h"
#include "tests/support/virtual_desktop.h"

namespace brimtal {

// The real screen, but its input comes from a script and its mouse is where the test puts it.
class ScriptedScreen final : public Al5BasicUserInterface {
public:
    // A step may look at the game or move the mouse. What it gives is the next input.
    using Step = std::function<EventCode()>;

    using Al5BasicUserInterface::Al5BasicUserInterface;

    EventCode waitEvent(int /*unused*/) override {
        if (script.empty()) {
            throw std::logic_error("The game waits for input after the end of the script");
        }
        const Step step = std::move(script.front());
        script.pop_front();
        return step();
    }

    std::deque<Step> script;
    Point mouse{320, 240};

private:
    Point mouseInWindow() const override { return mouse; }
};

// Everything that the game starts before its first run mode, with a window of 640 x 480.
struct Stage {
    VirtualDesktop desktop;
    TemporaryHome home;
    Al5FSHandler fs;
    ScriptedScreen screen{&fs};
    Al5GraphicSet graphics{"modernart", &fs};
};

}  // namespace brimtal
