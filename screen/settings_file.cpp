#include <fstream>
#include <iostream>

#include "screen/al5_basic_user_interface.h"
#include "storage/replace_file.h"
#include "world/brimception.h"

namespace brimtal {

// A folder that cannot be made shows when the file cannot be written.
void Al5BasicUserInterface::locateSettingsFile() {
    const Al5PathName folder = fsHandler_->getUserSettingsDir() + "cfg/";
    fsHandler_->makeDirectory(folder);
    settingsPath_ = folder + "uisettings.cfg";
}

void Al5BasicUserInterface::loadSettings() {
    std::ifstream file(settingsPath_.cStr());
    if (!file) {
        throw Brimception("Error loading config file: '" + settingsPath_.toString() +
                          "'. Will use default values.\n");
    }
    settings_ = parseSettings(file);
}

void Al5BasicUserInterface::loadSettingsOrDefaults() {
    try {
        loadSettings();
    } catch (const Brimception& error) {
        settings_ = {};
        if (settingsPath_.exists()) {
            // The file stays, since the player may want to correct it.
            std::cerr << error.message();
        } else if (saveSettings()) {
            std::cout << "Warning: No configuration file found. Created default at '"
                      << settingsPath_.toString() << "'.\n"
                      << std::flush;
        }
    }
}

bool Al5BasicUserInterface::saveSettings() {
    return replaceFile(settingsPath_, formatSettings(settings_));
}

}  // namespace brimtal
