#include "storage/al5_path_name.h"

#include <utility>

namespace brimtal {

const char* Al5PathName::cStr() const {
    return path_ ? al_path_cstr(path_.get(), ALLEGRO_NATIVE_PATH_SEP) : "";
}

bool Al5PathName::exists() const {
    const Handle<ALLEGRO_FS_ENTRY, al_destroy_fs_entry> entry{al_create_fs_entry(cStr())};
    return entry && al_fs_entry_exists(entry.get());
}

void Al5PathName::append(const char* text) {
    const PathPtr folder{al_create_path_for_directory(cStr())};
    PathPtr joined{al_create_path(text)};
    if (folder && joined) {
        al_rebase_path(folder.get(), joined.get());
    }
    hold(std::move(joined));
}

void Al5PathName::set(const char* text) {
    hold(PathPtr{al_create_path(text)});
}

// NOLINTNEXTLINE(misc-unconventional-assign-operator)
Al5PathName Al5PathName::operator=(const char* text) {
    set(text);
    return *this;
}

Al5PathName Al5PathName::operator+=(const char* text) {
    append(text);
    return *this;
}

// The old path goes only now, because the text that the new one was made from may have been its own.
void Al5PathName::hold(PathPtr path) {
    if (path) {
        al_make_path_canonical(path.get());
    }
    path_ = std::move(path);
}

}  // namespace brimtal
