#include "core/files/rename_save.hpp"

#include <unistd.h>

#include "core/files/file_attributes.hpp"
#include "core/files/file_io.hpp"
#include "core/files/save_temporary.hpp"

namespace fk {
namespace {

bool sameIdentity(const struct stat& now, const struct stat& old) {
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Gives the new file the old one's owner, group, attributes and permission bits; false when one
// of them does not take.
bool takeOverIdentity(int fd, const OldFile& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0) return false;
    const bool sameOwner = now.st_uid == old.info.st_uid && now.st_gid == old.info.st_gid;
    if (!sameOwner && ::fchown(fd, old.info.st_uid, old.info.st_gid) != 0) return false;
    if (!copyAttributes(old.fd, fd)) return false;
    // After the owner, which clears the set-id bits, and after the ACL, which sets the group's.
    if (::fchmod(fd, old.info.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0) return false;
    const auto attributes = attributesOf(fd);
    return sameIdentity(now, old.info) && attributes && attributes == attributesOf(old.fd);
}

}  // namespace

std::optional<FileResult<FileId>> replaceByRename(int folder, const std::string& folderPath,
                                                  const std::string& name,
                                                  std::optional<OldFile> old,
                                                  std::string_view bytes) {
    FileResult<SaveTemporary> created = SaveTemporary::create(folder, folderPath);
    if (!created) {
        if (created.failure().errnum == kProgramEnding) return created.failure();
        return std::nullopt;
    }
    SaveTemporary& temporary = created.value();
    if (old && !takeOverIdentity(temporary.fd(), *old)) return std::nullopt;
    if (FileStatus written = writeAndFlush(temporary.fd(), bytes); !written) {
        // Without room for a second copy, the old file's own blocks may still take the bytes.
        const int errnum = written.failure().errnum;
        const bool fitsInPlace =
            old && (errnum == ENOSPC || errnum == EDQUOT) &&
            bytes.size() <= static_cast<std::size_t>(old->info.st_blocks) * 512;
        if (fitsInPlace) return std::nullopt;
        return written.failure();
    }
    struct stat info;
    if (::fstat(temporary.fd(), &info) != 0) return std::nullopt;
    if (FileStatus moved = old ? temporary.replace(name) : temporary.place(name); !moved) {
        if (moved.failure().errnum == kProgramEnding) return moved.failure();
        return std::nullopt;
    }
    if (FileStatus synced = syncFolder(folder); !synced) return synced.failure();
    return idOf(info);
}

}  // namespace fk
