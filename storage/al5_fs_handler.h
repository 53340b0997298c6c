#pragma once

#include "storage/virtual_fs_handler.h"

namespace brimtal {

// The real file system, through Allegro, which must be running under the game's application name.
// A name is looked for in ~/.brimtal, the settings folder, the folder above the executable's, the
// executable's folder, the current folder and /usr/share/brimtal, in that order.
class Al5FSHandler final : public VirtualFSHandler {
public:
    Al5FSHandler();

    bool makeDirectory(const Al5PathName& path) override { return al_make_directory(path.cStr()); }
    // Allegro already knows where the executable lies.
    void setProgramPath(const Al5PathName& /*executable*/) override {}
    bool exists(const Al5PathName& path) const override { return path.exists(); }

    // Takes one of Allegro's ALLEGRO_*_PATH numbers. Empty if the platform has no such path.
    static Al5PathName getStandardPath(int id);
};

}  // namespace brimtal
