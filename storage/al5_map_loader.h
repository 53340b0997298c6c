#pragma once

#include <istream>

#include "storage/virtual_map_loader.h"

namespace brimtal {

// The map loader over real files.
class Al5MapLoader final : public VirtualMapLoader {
public:
    explicit Al5MapLoader(VirtualFSHandler* fs) : VirtualMapLoader(fs) {}

    void load(const Al5PathName& path) override;
    bool save(const Al5PathName& path, MapFormat format) override;

private:
    // Each reads on from just behind the magic.
    void loadVersion1(std::istream& mapStream);
    void loadVersion2(std::istream& mapStream);
};

}  // namespace brimtal
