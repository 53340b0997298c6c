/*
 * Plays one side of a match through a tree of views. Inputs go down the tree, and playTurn acts on
 * the answers that come back until one of them ends the turn. In single player, run() loads a
 * world, builds the views on it and then alternates the human's turn with the computer's plans and
 * the resolving of the round. The views work directly on the map and the units given to startGame,
 * which must have run before playTurn; the hot-seat constructor sees to that itself.
 */
#include "modes/client.h"

#include "modes/await_answer.h"
#include "modes/drag_panel.h"
#include "views/client_main_menu.h"
#include "views/player_loose_menu.h"

namespace brimtal {
namespace {

constexpr Point kSidePanelSize{128, 256};
constexpr Point kSidePanelPosition{8, 32};

}  // namespace

Client::Client(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Al5FSHandler* fs) {
    init(graphicSet, ui, fs);
}

Client::Client(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Map* map, UnitList* units,
               Owner player) {
    startGame(graphicSet, ui, map, units, player);
}

RunModeId Client::run() {
    if (!openChosenMap([this](const std::string& mapFile) { loadWorld(mapFile); })) {
        return RunModeId::Lobby;
    }
    startGame(graphicSet_, ui_, world_->map(), world_->units(), Owner::Player1);
    // A round is resolved only after EndTurn. Quit leaves the loop at once, so the orders of the
    // turn it breaks off are never carried out.
    while (playTurn() == EventCode::EndTurn) {
        units_->planRandomMoves(Owner::Player2);
        world_->summonSpirits();
        world_->resolveRound();
    }
    return RunModeId::Lobby;
}

void Client::loadWorld(const std::string& mapFile) {
    world_ = std::make_unique<World>(mapFile, fs_);
}

void Client::startGame(Al5GraphicSet* graphicSet, Al5BasicUserInterface* ui, Map* map, UnitList* units,
                       Owner player) {
    ui_ = ui;
    map_ = map;
    units_ = units;
    player_ = player;
    map->setUnitList(units);

    // The map choice is over, and its panel is as large as the screen.
    menuSurface_.reset();
    // Built from the bottom up, since each view takes raw pointers to those made before it. The
    // members are declared in the same order, so that destruction runs the other way and the
    // engine goes first.
    uiEngine_ = std::make_unique<Al5UIEngine>(ui->getSize(), Point{0, 0}, graphicSet, ui);
    sidePanel_ = std::make_unique<Al5UIMenu>(kSidePanelSize, kSidePanelPosition, graphicSet, uiEngine_.get());
    engine_ = std::make_unique<Engine>(map, units, uiEngine_.get(), player);
    menu_ = engine_->addChild(std::make_unique<ClientMainMenu>(sidePanel_.get(), units, player));

    if (const Unit* magician = units->selectNext(UnitType::Magician, player)) {
        engine_->centreOn(magician->position());
    }
}

EventCode Client::playTurn() {
    beginTurn();
    while (true) {
        const EventCode answer = awaitAnswer(*engine_, *ui_);
        if (answer == EventCode::EndTurn || answer == EventCode::Quit) {
            return answer;
        }
        actOn(answer);
    }
}

void Client::beginTurn() {
    // Comes before any drawing, so that a player who has just lost sees the whole board and the
    // other menu in this same turn.
    if (!units_->hasLiving(UnitType::Magician, player_)) {
        concede();
    }
    map_->updateVisibility(player_);
    engine_->draw();
    menu_->draw();
    menu_->present();
}

// The menu pointer has to be replaced together with the child, because beginTurn draws through it
// next. With the player now Neutral, orderTo also refuses orders to units of Player1 or Player2.
void Client::concede() {
    player_ = Owner::Neutral;
    engine_->removeChild(menu_);
    menu_ = engine_->addChild(std::make_unique<PlayerLooseMenu>(sidePanel_.get()));
}

// EndTurn and Quit never get here, because playTurn returns on them.
void Client::actOn(EventCode answer) {
    switch (answer) {
        case EventCode::Confirm:
            units_->selectLivingUnitAt(engine_->hoveredCell());
            return engine_->draw();
        case EventCode::RightPressed:
            return orderTo(engine_->hoveredCell());
        case EventCode::PanelGrabbed:
            return dragPanel(*menu_, *ui_);
        case EventCode::OrdersChanged:
        case EventCode::ReportCleared:
            menu_->present();
            return engine_->draw();
        case EventCode::SelectionChanged:
            menu_->present();
            if (const Unit* unit = units_->selectedUnit()) {
                engine_->centreOn(unit->position());
                engine_->draw();
            }
            return;
        case EventCode::Redrawn:
            return engine_->present();
        default:
            return;
    }
}

// A click cannot select a Summoner, so an order with nothing selected goes to it.
void Client::orderTo(Point cell) {
    Unit* unit = units_->selectedUnit();
    if (unit == nullptr) {
        unit = units_->selectNext(UnitType::Summoner, player_);
    } else if (unit->owner() != player_) {
        // Selecting by cell does not ask for an owner, so the selected unit may be the opponent's.
        // It gets no waypoint, and nothing has changed that would need drawing.
        return;
    }
    if (unit != nullptr) {
        unit->addWaypoint(cell);
    }
    engine_->draw();
}

}  // namespace brimtal
