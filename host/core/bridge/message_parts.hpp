#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

// Joins the parts of long messages. The page sends a long request text in parts, in order,
// each under the number of its upload, and the next one only once the host has taken the one
// before: the host's main loop then takes one part at a time between frames.
class MessageParts {
  public:
    // Adds a part to its upload; all of its parts once the last one has come. They are joined
    // later, away from the main loop, since a copy of tens of megabytes would hold it up.
    std::optional<std::vector<std::string>> add(std::int32_t upload, std::string part, bool last);

    // A new page: the uploads of the one before will never end.
    void clear() { uploads_.clear(); }

  private:
    std::map<std::int32_t, std::vector<std::string>> uploads_;
};

// The parts as one text.
std::string joinParts(std::vector<std::string> parts);

}  // namespace fk
