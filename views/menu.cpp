/*
 * Runs a column of rows, turning mouse and keys into a selection and handing activations to the
 * concrete menu. Up and Down move the selection; Left, Right and confirm activate the selected
 * row; a click first selects, then confirms. Changes of the selection pass through select, which
 * refuses headings and plain rows.
 */
#include "views/menu.h"

namespace brimtal {
namespace {

constexpr int kRowHeight = 32;
constexpr int kFirstTextTop = 32;
// A row takes clicks from half a row above its text.
constexpr int kFirstRowTop = kFirstTextTop - kRowHeight / 2;

}  // namespace

void Menu::draw() {
    menuSurface_->holdDrawing(true);
    menuSurface_->clearBase();
    menuSurface_->drawFrame();
    int y = kFirstTextTop;
    for (const MenuItem& item : items_) {
        menuSurface_->drawTextCentredAt(item.getText(), item.getState(), y);
        y += kRowHeight;
    }
    menuSurface_->holdDrawing(false);
}

void Menu::addItem(std::string text, ItemState state) {
    if (state == ItemState::Selected) {
        // Taken before the row is appended, so it is the new row's own index.
        selected_ = items_.size();
    }
    items_.emplace_back(std::move(text), state);
}

void Menu::clearItems() {
    items_.clear();
    selected_ = 0;
}

void Menu::relabel(std::size_t row, std::string text) {
    // Replaces the whole item, so even a plain row can be selected again afterwards.
    items_.at(row) = {std::move(text), row == selected_ ? ItemState::Selected : ItemState::Selectable};
}

void Menu::showMessage(std::size_t row, std::string text) {
    items_.at(row) = {std::move(text), ItemState::Plain};
}

bool Menu::select(std::size_t row) {
    if (row >= itemCount() ||
        (itemState(row) != ItemState::Selectable && itemState(row) != ItemState::Selected)) {
        return false;
    }
    // The old row is released first. In the other order, selecting the row that is already
    // selected would leave it unmarked.
    items_.at(selected_).setState(ItemState::Selectable);
    items_.at(row).setState(ItemState::Selected);
    selected_ = row;
    return true;
}

std::size_t Menu::moveCursor(std::size_t rowsDown) {
    std::size_t cursor = selected_;
    for (std::size_t tried = 0; tried < itemCount(); ++tried) {
        // Going up means itemCount() - 1 rows down. In a menu of 7 with a heading on top, row 1
        // leads to (1 + 6) % 7 = 0, which is refused, and then to 6. An empty menu never gets
        // here, so there is no division by zero.
        cursor = (cursor + rowsDown) % itemCount();
        if (select(cursor)) {
            break;
        }
    }
    return selected_;
}

void Menu::handleEvent(EventCode input) {
    switch (input) {
        case EventCode::Quit:
            setResult(EventCode::Quit);
            break;
        case EventCode::LeftPressed:
            pressAt(menuSurface_->mousePosition());
            break;
        case EventCode::RightPressed:
            if (menuSurface_->mousePosition() != kNowhere) {
                setResult(EventCode::PanelRightPressed);
            }
            break;
        case EventCode::Up:
            selectPrevious();
            showSelection();
            break;
        case EventCode::Down:
            selectNext();
            showSelection();
            break;
        case EventCode::Left:
            nudge(Direction::Left);
            break;
        case EventCode::Right:
            nudge(Direction::Right);
            break;
        case EventCode::Confirm:
            confirm();
            break;
        default:
            break;
    }
}

void Menu::pressAt(Point mouse) {
    if (mouse == kNowhere) {
        return;
    }
    // A click at y = 50 gives (50 - 16) / 32 = 1, the second row. The first test is needed because
    // y = 10 would otherwise round to row 0. A click that selects nothing grabs the panel.
    if (mouse.y >= kFirstRowTop && select(static_cast<std::size_t>((mouse.y - kFirstRowTop) / kRowHeight))) {
        draw();
        confirm();
    } else {
        setResult(EventCode::PanelGrabbed);
    }
}

void Menu::showSelection() {
    setResult(EventCode::Redrawn);
    draw();
    present();
}

void Menu::confirm() {
    // Set before activate, so that an answer from the concrete menu replaces it.
    setResult(EventCode::ItemActivated);
    activate(selected_, Direction::None);
}

void Menu::nudge(Direction direction) {
    activate(selected_, direction);
    // Nothing is drawn here, only presented, so a menu that changes its rows in activate has to
    // draw them itself.
    if (result() == EventCode::None) {
        setResult(EventCode::Redrawn);
    }
    present();
}

}  // namespace brimtal
