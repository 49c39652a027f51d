#pragma once

#include <regex>
#include <string_view>

#include "core/bridge_protocol.hpp"
#include "core/file_access.hpp"
#include "core/file_dialogs.hpp"
#include "core/link_opener.hpp"
#include "core/recovery_copies.hpp"

namespace fk {

// What the operations work with; every member outlives the requests.
struct BridgeServices {
    FileAccessList& fileAccess;
    FileDialogs& dialogs;
    const std::regex& linkPattern;
    const StartProgram& startProgram;  // starts a link's opener without waiting for it
    std::string_view version;
    RecoveryCopies& recovery;
};

// Runs a decoded request to its answer. Blocks (dialogs, disk): call it on a worker thread,
// never on the thread that runs the dialogs.
Answer runRequest(const Request& request, const BridgeServices& services);

}  // namespace fk
