/*
 * Loads the bitmaps of a theme folder and swaps them when the theme changes. A single table ties
 * each bitmap member to its file name, and both loading and releasing walk through it. A missing
 * folder or file surfaces as a Brimception, which setTheme turns into the end of the program.
 */
#include "screen/al5_graphic_set.h"

#include "screen/give_up.h"
#include "world/brimception.h"

namespace brimtal {
namespace {

// With anything smaller, the board view's spacings would round to nothing.
constexpr Point kSmallestTile{4, 4};

// Refers to the member itself, so assigning through an entry changes the graphic set.
struct BitmapFile {
    BitmapPtr& bitmap;
    const char* name;
};

}  // namespace

// The return type is deduced, so this definition has to stand above the methods that call it. A
// new bitmap member needs an entry here, or it is neither loaded nor released.
auto Al5GraphicSet::bitmapFiles() {
    // clang-format off
    return std::to_array<BitmapFile>({
        {grass, "grass1.tga"}, {water, "water1.tga"}, {fog, "fog.tga"}, {tileFog, "tile_fog.tga"},
        {focus[0], "focus-summon.tga"},  {focus[1], "focus1.tga"},        {focus[2], "focus2.tga"},
        {pointer[0], "pointer.tga"},     {pointer[1], "pointer1.tga"},    {pointer[2], "pointer2.tga"},
        {spirit[0], "spirit0.tga"},      {spirit[1], "spirit1.tga"},      {spirit[2], "spirit2.tga"},
        {magician[0], "magician0.tga"},  {magician[1], "magician1.tga"},  {magician[2], "magician2.tga"},
        {warrior[0], "warrior0.tga"},    {warrior[1], "warrior1.tga"},    {warrior[2], "warrior2.tga"},
        {scout[0], "scout0.tga"},        {scout[1], "scout1.tga"},        {scout[2], "scout2.tga"},
        {terraFormer[0], "terraf0.tga"}, {terraFormer[1], "terraf1.tga"}, {terraFormer[2], "terraf2.tga"},
    });
    // clang-format on
}

Al5GraphicSet::Al5GraphicSet(const std::string& theme, VirtualFSHandler* fs) : fsHandler_(fs) {
    setTheme(theme);
}

void Al5GraphicSet::setTheme(const std::string& name) {
    try {
        // The folder must be known before loading, because loadBitmap puts it in front of each
        // file name. Releasing first avoids holding two themes in memory at once.
        themeDir_ = fsHandler_->findFile(Al5PathName("graphics/bitmap/128x64/") + name.c_str());
        releaseBitmaps();
        loadAllBitmaps();
    } catch (const Brimception& error) {
        giveUp(error.message());
    }
    // giveUp does not return, so this point is reached only after all bitmaps have loaded, and
    // water can be measured.
    if (sizeOf(water).anyLess(kSmallestTile)) {
        giveUp("The tiles of the theme '" + themeDir_.toString() + "' are smaller than 4 x 4 pixels.\n");
    }
}

// Throws instead of ending the program itself, which leaves that decision to setTheme. The message
// names the full path that failed.
BitmapPtr Al5GraphicSet::loadBitmap(const char* file) const {
    const Al5PathName path = themeDir_ + file;
    BitmapPtr bitmap{al_load_bitmap(path.cStr())};
    if (!bitmap) {
        throw Brimception("Failed to load bitmap '" + path.toString() + "'\n");
    }
    return bitmap;
}

void Al5GraphicSet::loadAllBitmaps() {
    for (const BitmapFile& file : bitmapFiles()) {
        // The entry is const, but the reference in it still leads to a bitmap that can be
        // assigned.
        file.bitmap = loadBitmap(file.name);
    }
}

void Al5GraphicSet::releaseBitmaps() {
    for (const BitmapFile& file : bitmapFiles()) {
        file.bitmap.reset();
    }
}

}  // namespace brimtal
