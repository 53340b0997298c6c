#include "storage/replace_file.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <dirent.h>
#include <unistd.h>

#include "storage/handle.h"

namespace brimtal {
namespace {

bool writeToDisk(const std::string& path, std::string_view contents) {
    Handle<std::FILE, std::fclose> file{std::fopen(path.c_str(), "w")};
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
}

// Makes a rename last. Not every file system can, and the file is whole either way.
void flushFolderOf(const std::filesystem::path& file) {
    if (const Handle<DIR, closedir> folder{opendir((file.parent_path() / ".").c_str())}) {
        fsync(dirfd(folder.get()));
    }
}

}  // namespace

bool replaceFile(const VirtualPathName& path, std::string_view contents) {
    // Where the file is a link, the player wants what it points to replaced, not the link.
    std::error_code unresolvable;
    const std::string target = std::filesystem::weakly_canonical(path.toString(), unresolvable);
    // The process id keeps two running games from writing into the same temporary file.
    const std::string temporary = target + '.' + std::to_string(getpid()) + ".tmp";

    if (unresolvable || !writeToDisk(temporary, contents) ||
        std::rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        reportFailedWrite(path);
        return false;
    }
    flushFolderOf(target);
    return true;
}

void reportFailedWrite(const VirtualPathName& path) {
    std::cerr << "Failed to write '" << path.toString() << "'.\n";
}

}  // namespace brimtal
