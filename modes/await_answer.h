#pragma once

#include "screen/virtual_ui.h"
#include "views/ie.h"

namespace brimtal {

// Feeds inputs to a tree of handlers until one is answered, and presents the tree on each idle tick.
// Quitting is never up to the tree, and comes back as EventCode::Quit.
inline EventCode awaitAnswer(IE& root, VirtualUI& screen) {
    while (true) {
        const EventCode input = screen.waitEvent(0);
        if (input == EventCode::None) {
            root.present();
        } else if (input == EventCode::Quit) {
            return EventCode::Quit;
        } else if (const EventCode answer = root.dispatch(input); answer != EventCode::None) {
            return answer;
        }
    }
}

}  // namespace brimtal
