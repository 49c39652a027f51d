/*
 * Keeps each upload's parts under its number until the part marked last, then hands out the list
 * and drops the entry.
 */
#include "core/bridge/message_parts.hpp"

namespace fk {

std::optional<std::vector<std::string>> MessageParts::add(std::int32_t upload, std::string part,
                                                          bool last) {
    std::vector<std::string>& parts = uploads_[upload];
    parts.push_back(std::move(part));
    if (!last) return std::nullopt;
    std::vector<std::string> whole = std::move(parts);
    uploads_.erase(upload);
    return whole;
}

std::string joinParts(std::vector<std::string> parts) {
    // One part is moved out uncopied; otherwise the summed length lets the joined text allocate
    // once.
    if (parts.size() == 1) return std::move(parts.front());
    std::size_t length = 0;
    for (const std::string& part : parts) length += part.size();
    std::string joined;
    joined.reserve(length);
    for (const std::string& part : parts) joined += part;
    return joined;
}

}  // namespace fk
