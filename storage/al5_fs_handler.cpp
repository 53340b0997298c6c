#include "storage/al5_fs_handler.h"

namespace brimtal {
namespace {

Al5PathName executableFolder() {
    Al5PathName path = Al5FSHandler::getStandardPath(ALLEGRO_EXENAME_PATH);
    al_set_path_filename(path.allegroPath(), nullptr);
    return path;
}

}  // namespace

Al5FSHandler::Al5FSHandler() {
    const Al5PathName besideExecutable = executableFolder();
    programDir_ = besideExecutable + "../";
    sharedDataDir_ = "/usr/share/brimtal/";
    userSettingsDir_ = getStandardPath(ALLEGRO_USER_SETTINGS_PATH);
    userDataDir_ = getStandardPath(ALLEGRO_USER_HOME_PATH) + ".brimtal/";

    if (exists(sharedDataDir_)) {
        addSearchPath(sharedDataDir_);
    }
    addSearchPath("./");
    addSearchPath(besideExecutable);
    addSearchPath(programDir_);
    // On the very first start this folder does not exist yet, but a game saved later must be found.
    addSearchPath(userSettingsDir_);
    addSearchPath(userDataDir_);
}

Al5PathName Al5FSHandler::getStandardPath(int id) {
    const PathPtr path{al_get_standard_path(id)};
    return path ? al_path_cstr(path.get(), ALLEGRO_NATIVE_PATH_SEP) : "";
}

}  // namespace brimtal
