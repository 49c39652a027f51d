#include "core/bridge/message_parts.hpp"

#include <utility>

namespace fk {

MessageParts::Outcome MessageParts::add(const UploadKey& key, std::int32_t part, std::string text,
                                        bool last) {
    auto upload = uploads_.find(key);
    const std::size_t expected = upload == uploads_.end() ? 0 : upload->second.size();
    if (part < 0 || static_cast<std::size_t>(part) != expected) {
        return drop(upload, "host request refused: its parts came out of order");
    }
    if (upload == uploads_.end() && uploads_.size() >= limits_.openUploads) {
        return Refused{"host request refused: more than " + std::to_string(limits_.openUploads) +
                       " requests in parts are open"};
    }
    if (text.size() > limits_.heldBytes - heldBytes_) {
        return drop(upload, "host request refused: more than " +
                                std::to_string(limits_.heldBytes >> 20) +
                                " MiB of request text is waiting");
    }
    if (upload == uploads_.end()) upload = uploads_.emplace(key, Whole{}).first;
    heldBytes_ += text.size();
    upload->second.push_back(std::move(text));
    if (!last) return Taken{};
    return release(upload);
}

void MessageParts::clear() {
    uploads_.clear();
    heldBytes_ = 0;
}

MessageParts::Whole MessageParts::release(Uploads::iterator upload) {
    Whole parts = std::move(upload->second);
    uploads_.erase(upload);
    for (const std::string& part : parts) heldBytes_ -= part.size();
    return parts;
}

MessageParts::Refused MessageParts::drop(Uploads::iterator upload, std::string reason) {
    if (upload != uploads_.end()) release(upload);
    return Refused{std::move(reason)};
}

std::string joinParts(std::vector<std::string> parts) {
    if (parts.size() == 1) return std::move(parts.front());
    std::size_t length = 0;
    for (const std::string& part : parts) length += part.size();
    std::string joined;
    joined.reserve(length);
    for (const std::string& part : parts) joined += part;
    return joined;
}

}  // namespace fk
