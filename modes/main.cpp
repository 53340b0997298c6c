/*
 * Starts Allegro and then runs one mode after another, each naming its successor, until one
 * returns Exit. The files, screen and graphics are made once and shared by the modes.
 */
#include <cstdlib>

#include <allegro5/allegro.h>

#include "modes/client.h"
#include "modes/editor.h"
#include "modes/hot_seat.h"
#include "modes/lobby.h"
#include "screen/al5_graphic_set.h"
#include "screen/give_up.h"

namespace brimtal {
namespace {

void runModes() {
    Al5FSHandler fs;
    Al5BasicUserInterface screen(&fs);
    Al5GraphicSet graphics("modernart", &fs);
    screen.setGraphicSet(&graphics);

    for (RunModeId next = RunModeId::Lobby;;) {
        switch (next) {
            case RunModeId::Lobby:
                // The mode is a temporary, so it and its views are gone before the next mode is
                // made.
                next = Lobby(&graphics, &screen).run();
                break;
            case RunModeId::Client:
                next = Client(&graphics, &screen, &fs).run();
                break;
            case RunModeId::Editor:
                next = Editor(&graphics, &screen, &fs).run();
                break;
            case RunModeId::HotSeat:
                next = HotSeat(&graphics, &screen, &fs).run();
                break;
            case RunModeId::Exit:
                return;
        }
    }
}

}  // namespace
}  // namespace brimtal

int main() {
    // The name comes first, since the settings folder is called after it.
    al_set_app_name("brimtal");
    if (!al_install_system(ALLEGRO_VERSION_INT, std::atexit)) {
        brimtal::giveUp("Failed to initialize allegro.\n");
    }
    // Everything this makes is local to it and destroyed by the time it returns, so nothing of it
    // is left when Allegro is shut down.
    brimtal::runModes();
    al_uninstall_system();
    return 0;
}
