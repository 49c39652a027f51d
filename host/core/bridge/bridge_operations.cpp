/*
 * Carries out decoded bridge requests: runRequest answers a request that failed to decode with its
 * failure, and otherwise visits the operation with Runner, whose answer overloads return JSON or
 * an Error that goes to the reply at once. Opening a link is the exception and replies from
 * openLink's callback. Reads and writes first check the path against the access list, which the
 * dialogs fill with the paths the user chose.
 */
#include "core/bridge/bridge_operations.hpp"

#include <filesystem>

#include "core/base/dialog_text.hpp"
#include "core/bridge/link_opener.hpp"
#include "core/bridge/saved_file_name.hpp"
#include "core/files/file_ops.hpp"

namespace fk {
namespace {

using nlohmann::json;

// A success without a value answers JSON null; a failure answers its text.
Answer fromStatus(const Status& status) {
    if (!status) return Error{status.error()};
    return json(nullptr);
}

// File failures reach the interface as the text that asError gives.
Answer fromStatus(const FileStatus& status) {
    if (!status) return status.failure().asError();
    return json(nullptr);
}

// Allows every chosen path, even when one of them cannot be answered.
Status allowChosen(FileAccessList& fileAccess, const std::vector<std::string>& paths) {
    Status outcome = success();
    for (const std::string& path : paths) {
        Status added = fileAccess.add(path);
        // Only the first failure is kept; later failures are dropped.
        if (outcome && !added) outcome = std::move(added);
    }
    return outcome;
}

struct Runner {
    const BridgeServices& services;
    const Reply& reply;

    // Every operation without its own overload replies with its answer before returning.
    template <typename Operation>
    void operator()(const Operation& request) const {
        reply(answer(request));
    }

    void operator()(const OpenExternal& request) const {
        // The reply is captured by value because the opener can end after this Runner, which holds
        // only a reference, is gone.
        openLink(services.linkPattern, request.url, services.runProgram,
                 [reply = reply](const Status& opened) { reply(fromStatus(opened)); });
    }

    Answer answer(const PickOpenFile& request) const {
        const auto chosen = services.dialogs.pickOpen(request.options);
        // A cancelled dialog answers null, not a failure.
        if (!chosen) return json(nullptr);
        if (Status allowed = allowChosen(services.fileAccess, *chosen); !allowed) {
            return Error{allowed.error()};
        }
        if (request.options.multiple) return json(*chosen);
        // A single pick answers the first path, or null when the list came back empty.
        return chosen->empty() ? json(nullptr) : json(chosen->front());
    }

    // Only the file the answer names is allowed. A name typed without the mod file's extension
    // asked nobody about the file that has it: where there is one, the dialog comes again on that
    // name, so that replacing it is asked as for any file the user picks.
    Answer answer(const PickSaveFile& request) const {
        SaveDialogOptions options = request.options;
        for (;;) {
            const auto chosen = services.dialogs.pickSave(options);
            if (!chosen) return json(nullptr);
            const std::string saved = savedFileName(*chosen, options.filters);
            std::error_code absent;
            // When the saved name differs from the typed one and something exists there (links not
            // followed, an error counting as absent), the dialog reopens suggesting that name.
            if (saved != *chosen &&
                std::filesystem::exists(std::filesystem::symlink_status(saved, absent))) {
                options.suggestedFile = saved;
                continue;
            }
            if (Status allowed = services.fileAccess.add(saved); !allowed) {
                return Error{allowed.error()};
            }
            return json(saved);
        }
    }

    Answer answer(const ReadFileText& request) const {
        // Reading and writing need an entry in the access list; the ChosenFile from check goes on
        // to the file operation.
        const Result<ChosenFile> chosen = services.fileAccess.check(request.path);
        if (!chosen) return chosen.failure();
        FileResult<std::string> text = readFileText(request.path, chosen.value());
        if (!text) return text.failure().asError();
        services.fileUsed(request.path);
        return json(std::move(text).value());
    }

    Answer answer(const WriteFileBytes& request) const {
        const Result<ChosenFile> chosen = services.fileAccess.check(request.path);
        if (!chosen) return chosen.failure();
        const FileResult<FileId> written =
            writeFileBytes(request.path, chosen.value(), request.contents);
        if (!written) return written.failure().asError();
        // The written file's FileId is handed to the access list with its entry before the use is
        // reported.
        services.fileAccess.saved(chosen.value(), written.value());
        services.fileUsed(request.path);
        return json(nullptr);
    }

    Answer answer(const AppVersion&) const { return json(services.version); }

    Answer answer(const WriteRecoveryCopy& request) const {
        return fromStatus(services.recovery.write(request.content));
    }

    Answer answer(const RemoveRecoveryCopy&) const {
        services.recovery.remove();
        return json(nullptr);
    }

    Answer answer(const RecoveredCopies&) const {
        json offered = json::array();
        // Each copy's content is moved into the answer instead of being copied.
        for (RecoveredCopy& copy : services.recovery.offered()) {
            offered.push_back({{"id", copy.id}, {"content", std::move(copy.content)}});
        }
        return offered;
    }

    Answer answer(const RestoreRecoveryCopy& request) const {
        return fromStatus(services.recovery.restore(request.id));
    }

    Answer answer(const DiscardRecoveryCopy& request) const {
        return fromStatus(services.recovery.discard(request.id));
    }

    Answer answer(const SetWindowTitle& request) const {
        // The title is shown only after windowTitle has made it one line, without bidirectional
        // controls, and short enough.
        services.showTitle(windowTitle(request.title));
        return json(nullptr);
    }
};

}  // namespace

// A request whose operation failed to decode is answered with that failure without touching any
// service.
void runRequest(const Request& request, const BridgeServices& services, const Reply& reply) {
    if (!request.operation) {
        reply(Error{request.operation.error()});
        return;
    }
    std::visit(Runner{services, reply}, request.operation.value());
}

}  // namespace fk
