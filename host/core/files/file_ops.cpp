#include "core/files/file_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/base/utf8.hpp"
#include "core/files/file_access.hpp"
#include "core/files/file_error.hpp"
#include "core/files/in_place_save.hpp"
#include "core/files/rename_save.hpp"
#include "core/files/retry.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {
namespace {

FileError tooLarge(const std::string& path) {
    return pathError(path, "file is too large to open (more than " +
                               std::to_string(kMaxTextFileBytes >> 20) + " MiB)");
}

// The file's bytes read straight into the text, sized up front from the length the file had
// when opened; one that grows meanwhile or tells no length (as in /proc) is taken in steps.
FileResult<std::string> readAll(const std::string& path, int fd, std::size_t expected) {
    constexpr std::size_t kStep = 64 * 1024;
    std::string text;
    text.resize(expected + 1);  // room to see the end without growing again
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (filled > kMaxTextFileBytes) return tooLarge(path);
            text.resize(std::min(kMaxTextFileBytes + 1, std::max(filled * 2, kStep)));
        }
        const ssize_t count = retryOnInterrupt(
            [&] { return ::read(fd, text.data() + filled, text.size() - filled); });
        if (count < 0) return pathError(path, errno);
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    text.resize(filled);
    return text;
}

// Writes in place a file that this save creates under the chosen name, which must be free.
FileResult<FileId> createInPlace(const std::string& path, int folder, const ChosenFile& chosen,
                                 std::string_view bytes) {
    UniqueFd file(retryOnInterrupt([&] {
        return ::openat(folder, chosen.name.c_str(),
                        O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_NOCTTY | O_CLOEXEC, 0666);
    }));
    // Whatever took the name meanwhile (a link, a file) was not chosen.
    if (!file.valid()) return errno == EEXIST ? notAllowed(path) : pathError(path, errno);
    struct stat info;
    if (::fstat(file.get(), &info) != 0) return pathError(path, errno);
    if (FileStatus saved = saveInPlace(std::move(file), info, chosen.folder, bytes); !saved) {
        return saved.failure();
    }
    return idOf(info);
}

// The chosen name is free: a new file takes it, never replacing what may take it meanwhile.
FileResult<FileId> writeNewFile(const std::string& path, int folder, const ChosenFile& chosen,
                                std::string_view bytes) {
    if (auto saved = replaceByRename(folder, chosen.folder, chosen.name, std::nullopt, bytes)) {
        return *saved;
    }
    return createInPlace(path, folder, chosen, bytes);
}

}  // namespace

FileResult<std::string> readFileText(const std::string& path, const ChosenFile& chosen) {
    FileResult<UniqueFd> folder = openChosenFolder(chosen, path);
    if (!folder) return folder.failure();
    FileResult<OpenedFile> opened = openChosen(folder.value().get(), chosen, path, O_RDONLY);
    if (!opened) return opened.failure();
    const auto length = static_cast<std::size_t>(opened.value().info.st_size);
    if (length > kMaxTextFileBytes) return tooLarge(path);
    FileResult<std::string> text = readAll(path, opened.value().fd.get(), length);
    if (text && !isValidUtf8(text.value())) {
        return pathError(path, "stream did not contain valid UTF-8");
    }
    return text;
}

FileResult<std::string> readFileText(const std::string& path) {
    return readFileText(path, chooseFile(path));
}

FileResult<FileId> writeFileBytes(const std::string& path, const ChosenFile& chosen,
                                  std::string_view bytes) {
    FileResult<UniqueFd> folder = openChosenFolder(chosen, path);
    if (!folder) return folder.failure();
    const int folderFd = folder.value().get();
    // Opened first, so that a file the user may not write is refused before a rename could slip
    // past its permissions; the same descriptor writes in place.
    FileResult<OpenedFile> target = openChosen(folderFd, chosen, path, O_WRONLY);
    if (!target) {
        if (target.failure().errnum != ENOENT) return target.failure();
        return writeNewFile(path, folderFd, chosen, bytes);
    }
    auto& [file, info] = target.value();
    // Other names of the file would keep the old text.
    if (info.st_nlink == 1) {
        if (auto saved = replaceByRename(folderFd, chosen.folder, chosen.name,
                                         OldFile{info, file.get()}, bytes)) {
            return *saved;
        }
    }
    if (FileStatus saved = saveInPlace(std::move(file), info, chosen.folder, bytes); !saved) {
        return saved.failure();
    }
    return idOf(info);
}

FileStatus writeFileBytes(const std::string& path, std::string_view bytes) {
    FileResult<FileId> written = writeFileBytes(path, chooseFile(path), bytes);
    if (!written) return written.failure();
    return success();
}

}  // namespace fk
