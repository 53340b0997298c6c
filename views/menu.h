#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "screen/al5_ui_menu.h"
#include "views/ie.h"

namespace brimtal {

// One row of a menu.
class MenuItem {
public:
    MenuItem() = default;
    MenuItem(std::string text, ItemState state) : text_(std::move(text)), state_(state) {}

    const std::string& getText() const { return text_; }
    ItemState getState() const { return state_; }
    // A plain row stays plain, so that a selected row which became a message does not come back to life.
    void setState(ItemState state) { state_ = state_ == ItemState::Plain ? state_ : state; }

private:
    std::string text_;
    ItemState state_ = ItemState::Plain;
};

// How a row was activated: with the Left key, with a click or a confirm key, or with the Right key.
enum class Direction { Left = -1, None = 0, Right = 1 };

// A column of rows, one of them selected, worked with keys and mouse. A concrete menu lists its rows
// and says in activate what each does.
class Menu : public IE {
public:
    void draw() final;

    // False, and no change, if there is no such row or it cannot be selected.
    bool select(std::size_t row);
    // Both wrap around, skip what cannot be selected, and give the row that is selected afterwards.
    std::size_t selectPrevious() { return moveCursor(itemCount() - 1); }
    std::size_t selectNext() { return moveCursor(1); }

    std::size_t itemCount() const { return items_.size(); }
    const std::string& itemText(std::size_t row) const { return items_.at(row).getText(); }
    ItemState itemState(std::size_t row) const { return items_.at(row).getState(); }
    void clearItems();

protected:
    // The panel must outlive the menu.
    explicit Menu(Al5UIMenu* surface) : IE(surface), menuSurface_(surface) {}

    void handleEvent(EventCode input) final;
    // May answer with setResult. Otherwise the answer is ItemActivated, or for Left and Right, Redrawn.
    virtual void activate(std::size_t row, Direction direction) = 0;

    // Rows are added from the top, and exactly one of them as ItemState::Selected.
    void addItem(std::string text, ItemState state = ItemState::Selectable);
    // Replaces a row with one that can be selected; the selected row stays selected.
    void relabel(std::size_t row, std::string text);
    // Replaces a row with plain text.
    void showMessage(std::size_t row, std::string text);

private:
    std::size_t moveCursor(std::size_t rowsDown);
    void pressAt(Point mouse);
    void showSelection();
    void confirm();
    void nudge(Direction direction);

    Al5UIMenu* menuSurface_;
    std::vector<MenuItem> items_;
    std::size_t selected_ = 0;
};

}  // namespace brimtal
