#pragma once

#include <array>
#include <string>

#include "screen/bitmap.h"
#include "screen/virtual_graphic_set.h"
#include "storage/virtual_fs_handler.h"

namespace brimtal {

// The bitmaps of one theme folder. Either all of them load or the program ends. It must not outlive
// the screen.
class Al5GraphicSet final : public VirtualGraphicSet {
public:
    // Indexed by Owner, or for the focus marks by FocusKind.
    using Variants = std::array<BitmapPtr, 3>;

    Al5GraphicSet(const std::string& theme, VirtualFSHandler* fs);

    void setTheme(const std::string& name) override;

    BitmapPtr grass;
    BitmapPtr water;    // Its size is the size of a tile.
    BitmapPtr fog;      // Lies over terrain that is known but not watched.
    BitmapPtr tileFog;  // Stands in for terrain that was never seen.
    Variants focus;
    Variants pointer;
    Variants spirit;
    Variants magician;
    Variants warrior;
    Variants scout;
    Variants terraFormer;

private:
    BitmapPtr loadBitmap(const char* file) const;
    void loadAllBitmaps();
    void releaseBitmaps();
    auto bitmapFiles();

    VirtualFSHandler* fsHandler_;
    Al5PathName themeDir_;
};

}  // namespace brimtal
