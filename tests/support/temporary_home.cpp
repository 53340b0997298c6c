/*
 * Makes a fresh folder under the system's temporary one, points the environment at it and starts
 * Allegro. The destructor stops Allegro and deletes the folder, but leaves the environment as it
 * was set.
 */
#include "tests/support/temporary_home.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <allegro5/allegro.h>

namespace brimtal {

TemporaryHome::TemporaryHome() {
    std::string name = std::filesystem::temp_directory_path() / "brimtal-test-XXXXXX";
    // mkdtemp writes the real ending over the six X's in place, so name is the folder's path from
    // here on.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + name);
    }
    folder_ = name;
    setenv("HOME", name.c_str(), 1);
    setenv("XDG_CONFIG_HOME", path(".config").c_str(), 1);

    al_set_app_name("brimtal");
    if (!al_install_system(ALLEGRO_VERSION_INT, nullptr)) {
        throw std::runtime_error("Cannot start Allegro");
    }
}

TemporaryHome::~TemporaryHome() {
    al_uninstall_system();
    // With an error code remove_all reports a failure without throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string TemporaryHome::read(const std::string& name) const {
    std::ifstream file(path(name));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string TemporaryHome::write(const std::string& name, std::string_view text) const {
    std::filesystem::create_directories((folder_ / name).parent_path());
    std::ofstream(path(name)) << text;
    return path(name);
}

}  // namespace brimtal
