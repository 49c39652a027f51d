#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fk {

// A write request with its byte list taken out: the list is read by a plain scan instead of
// one JSON value per byte, and the rest is a small document for the JSON parser.
struct SplitRequest {
    std::string rest;   // the request text with the list replaced by []
    std::string bytes;  // the list's values, one byte each
};

// Splits off the top-level "contents" member of a request object when it is a plain list of
// integers 0 to 255 (as JSON.stringify writes them, spaces allowed). Nothing for anything else:
// no such member, another kind of value, a duplicate or escaped key, text after the object. The
// caller then parses the whole text, which gives every refusal its usual wording.
std::optional<SplitRequest> splitByteList(std::string_view requestText);

}  // namespace fk
