#pragma once

#include <functional>
#include <regex>
#include <string>
#include <string_view>

#include "core/bridge/bridge_protocol.hpp"
#include "core/bridge/file_dialogs.hpp"
#include "core/bridge/link_opener.hpp"
#include "core/files/file_access.hpp"
#include "core/files/recovery_copies.hpp"

namespace fk {

// Told the path of a file that a request read or wrote successfully, as the request named it;
// called on the worker that ran the request.
using FileUsed = std::function<void(const std::string& path)>;

// Shows a window title the page asked for, already made safe to show; called on the worker that
// ran the request.
using ShowTitle = std::function<void(const std::string& title)>;

// What the operations work with; every member outlives the requests.
struct BridgeServices {
    FileAccessList& fileAccess;
    FileDialogs& dialogs;
    const std::regex& linkPattern;
    const RunProgram& runProgram;  // runs a link's opener and tells later how it ended
    std::string_view version;
    const FileUsed& fileUsed;
    RecoveryCopies& recovery;
    const ShowTitle& showTitle;
};

// Takes a request's answer, once.
using Reply = std::function<void(Answer answer)>;

// Runs a decoded request and hands its answer to `reply`: before it returns, except for a link's
// hand-off, whose answer comes once its openers have ended (from wherever `runProgram` tells it).
// Blocks (dialogs, disk): call it on a worker thread, never on the thread that runs the dialogs.
void runRequest(const Request& request, const BridgeServices& services, const Reply& reply);

}  // namespace fk
