#pragma once

namespace brimtal {

enum class RunModeId { Exit = 0, Lobby = 1, Client = 2, Editor = 3, HotSeat = 4 };

// Takes over the window for a while. A run mode is made, run once and destroyed; it borrows the graphic
// set, the screen and the file-system handler.
class RunMode {
public:
    // Gives the mode that comes next.
    virtual RunModeId run() = 0;

protected:
    ~RunMode() = default;
};

}  // namespace brimtal
