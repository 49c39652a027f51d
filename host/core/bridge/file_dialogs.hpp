#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fk {

// One named choice of file types; extensions are given without the dot.
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
    bool operator==(const FileFilter&) const = default;
};

struct OpenDialogOptions {
    std::vector<FileFilter> filters;  // in order; the first one is selected
    bool multiple = false;
    std::optional<std::string> title;  // "Open File" when absent
    bool operator==(const OpenDialogOptions&) const = default;
};

struct SaveDialogOptions {
    std::vector<FileFilter> filters;
    std::optional<std::string> title;  // "Save File" when absent
    // The file the chooser starts at (its folder and name, or a name alone in the chooser's own
    // folder), such as the one the mod came from; only a suggestion, allowed to nothing until the
    // user chooses it.
    std::optional<std::string> suggestedFile;
    bool operator==(const SaveDialogOptions&) const = default;
};

// The desktop's file choosers. Called from a worker thread, which blocks until the user is done;
// nothing means the dialog was cancelled. The end-to-end harness swaps in a scripted double.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The chosen paths, exactly as the chooser gives them (one unless options.multiple).
    virtual std::optional<std::vector<std::string>> pickOpen(const OpenDialogOptions& options) = 0;

    // The path chosen or typed, exactly as given: no extension is added.
    virtual std::optional<std::string> pickSave(const SaveDialogOptions& options) = 0;

    // The window is gone: the dialog that is open and every one asked for, now or later, end
    // as cancelled. Called on the thread that runs the dialogs.
    virtual void close() {}
};

}  // namespace fk
