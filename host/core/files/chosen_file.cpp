#include "core/files/chosen_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/files/retry.hpp"

namespace fk {
namespace {

// Whether what is at the chosen name now is what was chosen there.
bool isChosen(const ChosenFile& chosen, const struct stat& info) {
    return !S_ISLNK(info.st_mode) && chosen.file == idOf(info);
}

}  // namespace

FileId idOf(const struct stat& info) { return {info.st_dev, info.st_ino}; }

FileError notAllowed(const std::string& path) {
    return {0, {}, "path not allowed on the configured scope: " + path};
}

FileStatus refuseKind(const std::string& path, const struct stat& info) {
    if (S_ISREG(info.st_mode)) return success();
    if (S_ISDIR(info.st_mode)) return pathError(path, EISDIR);
    if (S_ISFIFO(info.st_mode)) return pathError(path, "is a named pipe, not a regular file");
    if (S_ISSOCK(info.st_mode)) return pathError(path, "is a socket, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return pathError(path, "is a device, not a regular file");
    }
    return pathError(path, "is not a regular file");
}

FileResult<UniqueFd> openChosenFolder(const ChosenFile& chosen, const std::string& path) {
    UniqueFd folder(retryOnInterrupt(
        [&] { return ::open(chosen.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    // A folder that may be searched but not listed still takes names.
    if (!folder.valid() && errno == EACCES) {
        folder = UniqueFd(::open(chosen.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!folder.valid()) return pathError(path, errno);
    struct stat info;
    if (::fstat(folder.get(), &info) != 0) return pathError(path, errno);
    if (chosen.folderId != idOf(info)) return notAllowed(path);
    return folder;
}

FileResult<OpenedFile> openChosen(int folder, const ChosenFile& chosen, const std::string& path,
                                  int flags) {
    OpenedFile opened{UniqueFd(), {}};
    if (::fstatat(folder, chosen.name.c_str(), &opened.info, AT_SYMLINK_NOFOLLOW) != 0) {
        return pathError(path, errno);
    }
    if (!isChosen(chosen, opened.info)) return notAllowed(path);
    if (FileStatus kind = refuseKind(path, opened.info); !kind) return kind.failure();
    // Should the name have been taken meanwhile, a link is not followed, a pipe does not block
    // and a terminal does not become ours.
    opened.fd = UniqueFd(retryOnInterrupt([&] {
        return ::openat(folder, chosen.name.c_str(),
                        flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    if (!opened.fd.valid()) return errno == ELOOP ? notAllowed(path) : pathError(path, errno);
    if (::fstat(opened.fd.get(), &opened.info) != 0) return pathError(path, errno);
    if (!isChosen(chosen, opened.info)) return notAllowed(path);
    return opened;
}

}  // namespace fk
