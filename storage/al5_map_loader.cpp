/*
 * Reads a map file into a new board, and writes the board back in either format. Loading drops the
 * previous board first, then chooses the parser by the magic, so a load that throws can leave no
 * board or a partly filled one. Saving builds the whole text in memory before replaceFile touches
 * the disk.
 */
#include "storage/al5_map_loader.h"

#include <fstream>
#include <string>

#include "storage/read_keyword.h"
#include "storage/replace_file.h"

namespace brimtal {
namespace {

constexpr int kVersion1MaxSide = 32;
constexpr int kVersion2MaxSide = 1024;

// Checked before a board is made, so that a damaged number cannot ask for a huge one.
Point readSize(std::istream& in, int maxSide) {
    Point size;
    if (!(in >> size.x >> size.y) || size.anyLess({0, 0}) || size.anyGreater({maxSide, maxSide})) {
        throwDamagedMap();
    }
    return size;
}

}  // namespace

void Al5MapLoader::load(const Al5PathName& path) {
    forgetLastLoad();
    std::ifstream mapStream(path.cStr());
    // Both magics are read with the length of the first, so they must be equally long. A file that
    // did not open gives an empty keyword and ends in the throw below.
    const std::string magic = readKeyword(mapStream, kVersion1Magic.size());
    if (magic == kVersion1Magic) {
        loadVersion1(mapStream);
    } else if (magic == kVersion2Magic) {
        loadVersion2(mapStream);
    } else {
        throw Brimception("Unknown map format or map not found.\n");
    }
}

void Al5MapLoader::loadVersion1(std::istream& mapStream) {
    const Point size = readSize(mapStream, kVersion1MaxSide);
    startBoard(size);

    // The codes are collected first, so that a file that is cut short places no units.
    Grid<unsigned> codes(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            mapStream >> codes[{x, y}];
        }
    }
    // A last code that touches the end of the file counts as cut short.
    if (!mapStream.good()) {
        throwDamagedMap();
    }
    buildFromGrid(codes);
}

void Al5MapLoader::loadVersion2(std::istream& mapStream) {
    startBoard(readSize(mapStream, kVersion2MaxSide));

    std::string body;
    for (std::string line; std::getline(mapStream, line);) {
        body += line + '\n';
    }
    // Reaching the end of the file also sets the fail bit, so only bad() tells a read error from a
    // normal end.
    if (mapStream.bad()) {
        throwDamagedMap();
    }
    parseVersion2Body(body);
}

bool Al5MapLoader::save(const Al5PathName& path, MapFormat format) {
    switch (format) {
        case MapFormat::Version1:
            return replaceFile(path, formatVersion1());
        case MapFormat::Version2:
            // Ids and positions that parseVersion2Body would refuse are not written, and the old
            // file stays.
            if (!fitsVersion2()) {
                reportFailedWrite(path);
                return false;
            }
            return replaceFile(path, formatVersion2());
    }
    return false;
}

}  // namespace brimtal
