#include "storage/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/handle.h"

namespace brimtal {
namespace {

// A rename asks only for the right to write the folder, and would go past a read-only file.
bool mayWrite(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

// As far as the file system and the player's rights allow: neither is a reason to give up a save.
void copyOwnerAndPermissions(const std::string& from, std::FILE* to) {
    struct stat old {};
    if (stat(from.c_str(), &old) == 0) {
        std::ignore = fchown(fileno(to), old.st_uid, old.st_gid);
        fchmod(fileno(to), old.st_mode & ALLPERMS);
    }
}

bool writeReplacement(const std::string& path, const std::string& target, std::string_view contents) {
    Handle<std::FILE, std::fclose> file{std::fopen(path.c_str(), "w")};
    if (!file) {
        return false;
    }
    copyOwnerAndPermissions(target, file.get());
    return std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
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

    if (unresolvable || !mayWrite(target) || !writeReplacement(temporary, target, contents) ||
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
