#include "core/bridge/bridge_operations.hpp"

#include "core/bridge/link_opener.hpp"
#include "core/files/file_ops.hpp"

namespace fk {
namespace {

using nlohmann::json;

Answer fromStatus(const Status& status) {
    if (!status) return Error{status.error()};
    return json(nullptr);
}

Answer fromStatus(const FileStatus& status) {
    if (!status) return status.failure().asError();
    return json(nullptr);
}

// Allows every chosen path, even when one of them cannot be answered.
Status allowChosen(FileAccessList& fileAccess, const std::vector<std::string>& paths) {
    Status outcome = success();
    for (const std::string& path : paths) {
        Status added = fileAccess.add(path);
        if (outcome && !added) outcome = std::move(added);
    }
    return outcome;
}

struct Runner {
    const BridgeServices& services;

    Answer operator()(const PickOpenFile& request) const {
        const auto chosen = services.dialogs.pickOpen(request.options);
        if (!chosen) return json(nullptr);
        if (Status allowed = allowChosen(services.fileAccess, *chosen); !allowed) {
            return Error{allowed.error()};
        }
        if (request.options.multiple) return json(*chosen);
        return chosen->empty() ? json(nullptr) : json(chosen->front());
    }

    Answer operator()(const PickSaveFile& request) const {
        const auto chosen = services.dialogs.pickSave(request.options);
        if (!chosen) return json(nullptr);
        if (Status allowed = services.fileAccess.add(*chosen); !allowed) {
            return Error{allowed.error()};
        }
        return json(*chosen);
    }

    Answer operator()(const ReadFileText& request) const {
        if (Status allowed = services.fileAccess.check(request.path); !allowed) {
            return Error{allowed.error()};
        }
        FileResult<std::string> text = readFileText(request.path);
        if (!text) return text.failure().asError();
        services.fileUsed(request.path);
        return json(std::move(text).value());
    }

    Answer operator()(const WriteFileBytes& request) const {
        if (Status allowed = services.fileAccess.check(request.path); !allowed) {
            return Error{allowed.error()};
        }
        const FileStatus written = writeFileBytes(request.path, request.contents);
        if (written) services.fileUsed(request.path);
        return fromStatus(written);
    }

    Answer operator()(const AppVersion&) const { return json(services.version); }

    Answer operator()(const OpenExternal& request) const {
        return fromStatus(openLink(services.linkPattern, request.url, services.startProgram));
    }

    Answer operator()(const WriteRecoveryCopy& request) const {
        return fromStatus(services.recovery.write(request.content));
    }

    Answer operator()(const RemoveRecoveryCopy&) const {
        services.recovery.remove();
        return json(nullptr);
    }

    Answer operator()(const RecoveredCopies&) const {
        json offered = json::array();
        for (RecoveredCopy& copy : services.recovery.offered()) {
            offered.push_back({{"id", copy.id}, {"content", std::move(copy.content)}});
        }
        return offered;
    }

    Answer operator()(const RestoreRecoveryCopy& request) const {
        return fromStatus(services.recovery.restore(request.id));
    }

    Answer operator()(const DiscardRecoveryCopy& request) const {
        return fromStatus(services.recovery.discard(request.id));
    }
};

}  // namespace

Answer runRequest(const Request& request, const BridgeServices& services) {
    if (!request.operation) return Error{request.operation.error()};
    return std::visit(Runner{services}, request.operation.value());
}

}  // namespace fk
