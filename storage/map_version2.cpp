#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "storage/virtual_map_loader.h"
#include "world/unit_kinds.h"

namespace brimtal {
namespace {

// Far enough below the limits of an int that new ids, distances and pixel positions cannot overflow.
constexpr int kMaxId = 1'000'000'000;
constexpr int kMaxCoordinate = 1'000'000;

// What a unit line restores; its trail and orders are not read back.
struct UnitRecord {
    int id = 0;
    unsigned owner = 0;
    unsigned type = 0;
    Point position;
    std::int16_t life = 0;
};

// Any word will do as a separator.
std::istream& separator(std::istream& in) {
    std::string word;
    return in >> word;
}

// A number too large for an int fails the stream but is stored as the nearest int, so it is refused
// here like any other that is out of range.
int readWithin(std::istream& in, int lowest, int highest) {
    int number = 0;
    in >> number;
    if (number < lowest || number > highest) {
        throwDamagedMap();
    }
    return number;
}

std::optional<UnitRecord> readUnitRecord(std::istream& in) {
    UnitRecord record;
    std::int16_t lifeAtRoundStart = 0;
    record.id = readWithin(in, 0, kMaxId);
    in >> separator >> record.owner >> separator >> record.type;
    record.position.x = readWithin(in >> separator, -kMaxCoordinate, kMaxCoordinate);
    record.position.y = readWithin(in >> separator, -kMaxCoordinate, kMaxCoordinate);
    if (!(in >> separator >> record.life >> separator >> lifeAtRoundStart)) {
        return std::nullopt;
    }
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return record;
}

std::unique_ptr<Unit> restoreUnit(const UnitRecord& record) {
    auto unit =
        makeUnit(static_cast<UnitType>(record.type), record.position, static_cast<Owner>(record.owner));
    if (unit) {
        unit->setId(record.id);
        unit->changeLife(record.life - unit->life());
    }
    return unit;
}

}  // namespace

void VirtualMapLoader::parseVersion2Body(const std::string& text) {
    std::istringstream in(text);

    forEachCell(map_->size(), [&](Point cell) {
        unsigned height = 0;
        if (!(in >> height)) {
            throwDamagedMap();
        }
        map_->setHeight(cell, static_cast<unsigned char>(height));
    });

    while (!(in >> std::ws).eof()) {
        const std::optional<UnitRecord> record = readUnitRecord(in);
        if (!record) {
            std::cerr << "Warning: Ignored unreadable unit data in map file.\n";
            return;
        }
        units_->add(restoreUnit(*record));
    }
}

bool VirtualMapLoader::fitsVersion2() const {
    return std::ranges::all_of(units_->inIdOrder(), [](const Unit* unit) {
        const auto [x, y] = unit->position();
        return unit->id() <= kMaxId && std::abs(x) <= kMaxCoordinate && std::abs(y) <= kMaxCoordinate;
    });
}

std::string VirtualMapLoader::formatVersion2() const {
    return formatHeader(kVersion2Magic) + '\n' + map_->toString() + '\n' + units_->toString() + '\n';
}

}  // namespace brimtal
