#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/bridge/bridge_protocol.hpp"
#include "core/bridge/message_parts.hpp"

namespace fk {

// One part of a long request as the document-start script sends it:
// {page, upload, part, text, last, callback, error}.
struct PartMessage {
    UploadKey key;
    std::int32_t number = 0;  // the part's place in its upload, from 0
    std::string text;
    bool last = false;
    std::optional<CallbackIds> callbacks;  // the request's, to answer a refusal
};

// True when a message of the page's channel is a part rather than a whole request.
bool isPartMessage(JSCValue* message);

// Reads a part; fields that are missing or of the wrong kind read as empty, zero or false.
PartMessage readPartMessage(JSCValue* message);

}  // namespace fk
