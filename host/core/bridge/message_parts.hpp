#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fk {

// Which upload a part belongs to: the page that sent it (a token the page draws as it starts)
// and the upload's number in that page.
struct UploadKey {
    std::string page;
    std::int32_t upload = 0;
    auto operator<=>(const UploadKey&) const = default;
};

// Joins the parts of long messages. The page sends a long request text in parts, in order,
// numbered from 0, and the next one only once the host has taken the one before: the host's
// main loop then takes one part at a time between frames. What waits for its last part is
// bounded, so that no page can make the host hold text without end.
class MessageParts {
  public:
    struct Limits {
        std::size_t openUploads = 16;
        // Room for writing the largest file the host reads, 256 MiB at up to four characters a
        // byte.
        std::size_t heldBytes = std::size_t{1} << 30;
    };

    // The part was kept; more are to come.
    struct Taken {
        bool operator==(const Taken&) const = default;
    };
    // The part was refused and its upload dropped, for the reason given (a text for the page).
    struct Refused {
        std::string reason;
        bool operator==(const Refused&) const = default;
    };
    // The last part came: all the upload's parts, in order. They are joined later, away from the
    // main loop, since a copy of tens of megabytes would hold it up.
    using Whole = std::vector<std::string>;
    using Outcome = std::variant<Taken, Refused, Whole>;

    MessageParts() = default;
    explicit MessageParts(Limits limits) : limits_(limits) {}

    // Adds part number `part` of an upload. A part out of its place, one that would open more
    // uploads than the limit, or one that would make the parts held longer than the limit, is
    // refused, and what its upload held is let go.
    Outcome add(const UploadKey& key, std::int32_t part, std::string text, bool last);

    // A new page: the uploads of the ones before will never end.
    void clear();

  private:
    using Uploads = std::map<UploadKey, Whole>;
    // Takes an upload out with the parts it holds.
    Whole release(Uploads::iterator upload);
    // Lets go of an upload, if there is one, for the reason given.
    Refused drop(Uploads::iterator upload, std::string reason);

    Limits limits_;
    Uploads uploads_;
    std::size_t heldBytes_ = 0;
};

// The parts as one text.
std::string joinParts(std::vector<std::string> parts);

}  // namespace fk
