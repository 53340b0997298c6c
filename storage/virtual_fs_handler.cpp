/*
 * Joins the name to each search folder in turn and takes the first path that exists. A search
 * without a result is an exception from findFile, but a plain false from fileExists.
 */
#include "storage/virtual_fs_handler.h"

#include "world/brimception.h"

namespace brimtal {

Al5PathName VirtualFSHandler::findFile(const Al5PathName& name) const {
    if (const auto found = search(name)) {
        return *found;
    }
    throw Brimception("File not found: " + name.toString() + '\n');
}

std::optional<Al5PathName> VirtualFSHandler::search(const Al5PathName& name) const {
    for (const Al5PathName& folder : searchPaths_) {
        Al5PathName candidate = folder + name.cStr();
        if (exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace brimtal
