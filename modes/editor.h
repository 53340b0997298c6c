#pragma once

#include <memory>

#include "modes/run_mode.h"
#include "screen/al5_basic_user_interface.h"
#include "storage/al5_fs_handler.h"
#include "storage/al5_map_loader.h"
#include "views/editor_main_menu.h"
#include "views/engine.h"

namespace brimtal {

// The map editor. It opens the save game, or else the default map; the left button paints, the right
// one erases, and only "Save map" writes anything, always as the save game.
class Editor final : public RunMode {
public:
    Editor(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs);

    RunModeId run() override;

private:
    void load(const char* mapFile);
    void actOn(EventCode answer);
    void brushHoveredCell();
    void continueStroke(EventCode begunBy);
    // Paints or erases at cursorCell_.
    void applyBrush(bool place);

    Al5BasicUserInterface* ui_;
    // Null if no map could be loaded; there is no view then either.
    std::unique_ptr<Map> map_;
    std::unique_ptr<UnitList> units_;
    Al5MapLoader mapLoader_;
    Al5UIEngine uiEngine_;
    Al5UIMenu menuPanel_;
    std::unique_ptr<Engine> engine_;
    EditorMainMenu* menu_ = nullptr;  // The board view's only child.

    // The last answer that began or ended a stroke. A held button goes on painting after Confirm, and
    // erasing after RightPressed; only a press on the board gives either.
    EventCode lastAction_ = EventCode::None;
    Point cursorCell_;  // Where the stroke last acted.
};

}  // namespace brimtal
