#pragma once

#include "modes/lobby.h"
#include "views/menu.h"

namespace brimtal {

// Asks before the program ends.
class QuitMenu final : public Menu {
public:
    QuitMenu(Al5UIMenu* surface, Lobby* lobby);

private:
    void activate(std::size_t row, Direction direction) override;

    Lobby* lobby_;
};

}  // namespace brimtal
