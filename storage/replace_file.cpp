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
    const std::string target = path.toString();
    // The process id keeps two running games from writing into the same temporary file.
    const std::string temporary = target + '.' + std::to_string(getpid()) + ".tmp";

    if (!writeToDisk(temporary, contents) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        std::cerr << "Failed to write '" << target << "'.\n";
        return false;
    }
    flushFolderOf(target);
    return true;
}

}  // namespace brimtal
