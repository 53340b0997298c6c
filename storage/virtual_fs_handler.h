#pragma once

#include <deque>
#include <optional>

#include "storage/al5_path_name.h"

namespace brimtal {

// Finds data files along a list of search folders, and knows the folders that the game writes to.
class VirtualFSHandler {
public:
    // Makes every missing folder along the path. True if the folder exists afterwards.
    virtual bool makeDirectory(const Al5PathName& path) = 0;
    virtual void setProgramPath(const Al5PathName& executable) = 0;
    virtual bool exists(const Al5PathName& path) const = 0;

    // The folder added last is searched first.
    void addSearchPath(const Al5PathName& folder) { searchPaths_.push_front(folder); }
    bool fileExists(const Al5PathName& name) const { return search(name).has_value(); }
    // Throws Brimception if no search folder holds the name.
    Al5PathName findFile(const Al5PathName& name) const;

    const Al5PathName& getProgramDir() const { return programDir_; }
    const Al5PathName& getSharedDataDir() const { return sharedDataDir_; }
    const Al5PathName& getUserSettingsDir() const { return userSettingsDir_; }
    const Al5PathName& getUserDataDir() const { return userDataDir_; }

protected:
    ~VirtualFSHandler() = default;

    Al5PathName programDir_;  // The folder above the executable's.
    Al5PathName sharedDataDir_;
    Al5PathName userSettingsDir_;
    Al5PathName userDataDir_;

private:
    std::optional<Al5PathName> search(const Al5PathName& name) const;

    std::deque<Al5PathName> searchPaths_;  // In the order in which they are tried.
};

}  // namespace brimtal
