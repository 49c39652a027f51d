#include "core/bridge/message_parts.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

using Parts = std::vector<std::string>;

// What became of a part, as one text: "taken", "refused: <reason>" or the joined upload.
std::string outcome(MessageParts::Outcome added) {
    if (std::holds_alternative<MessageParts::Taken>(added)) return "taken";
    if (const auto* refused = std::get_if<MessageParts::Refused>(&added)) {
        return "refused: " + refused->reason;
    }
    return "whole: " + joinParts(std::get<MessageParts::Whole>(std::move(added)));
}

const UploadKey kFirst{"page-a", 1};
const UploadKey kSecond{"page-a", 2};
const UploadKey kOtherPage{"page-b", 1};
const std::string kOutOfOrder = "refused: host request refused: its parts came out of order";

TEST(MessageParts, GathersEachUploadsPartsInOrder) {
    MessageParts parts;
    EXPECT_EQ(outcome(parts.add(kFirst, 0, R"({"cmd":)", false)), "taken");
    EXPECT_EQ(outcome(parts.add(kSecond, 0, "[1,", false)), "taken");
    EXPECT_EQ(parts.add(kSecond, 1, "2]", true), MessageParts::Outcome(Parts{"[1,", "2]"}));
    EXPECT_EQ(outcome(parts.add(kFirst, 1, R"("appVersion")", false)), "taken");
    EXPECT_EQ(parts.add(kFirst, 2, "}", true),
              MessageParts::Outcome(Parts{R"({"cmd":)", R"("appVersion")", "}"}));
    // A number can be used again once its upload has ended.
    EXPECT_EQ(parts.add(kFirst, 0, "again", true), MessageParts::Outcome(Parts{"again"}));
}

TEST(MessageParts, KeepsThePagesUploadsApart) {
    MessageParts parts;
    EXPECT_EQ(outcome(parts.add(kFirst, 0, "left ", false)), "taken");
    // A page that came next numbers its uploads from 1 again.
    EXPECT_EQ(outcome(parts.add(kOtherPage, 0, "new ", false)), "taken");
    EXPECT_EQ(outcome(parts.add(kOtherPage, 1, "page", true)), "whole: new page");
}

TEST(MessageParts, RefusesAPartOutOfItsPlaceAndLetsGoOfItsUpload) {
    struct Case {
        std::vector<std::int32_t> before;  // parts taken first, from 0
        std::int32_t part;
    };
    for (const Case& c : {Case{{}, 1}, Case{{0}, 0}, Case{{0}, 2}, Case{{0, 1}, 1}, Case{{}, -1}}) {
        MessageParts parts;
        for (std::int32_t taken : c.before) {
            ASSERT_EQ(outcome(parts.add(kFirst, taken, "x", false)), "taken");
        }
        EXPECT_EQ(outcome(parts.add(kFirst, c.part, "y", true)), kOutOfOrder) << c.part;
        // Nothing of it is left: its later parts are out of order too, and it starts afresh.
        EXPECT_EQ(outcome(parts.add(kFirst, 1, "z", true)), kOutOfOrder);
        EXPECT_EQ(outcome(parts.add(kFirst, 0, "fresh", true)), "whole: fresh");
    }
}

TEST(MessageParts, ForgetsTheUploadsOfAPageThatWasLeft) {
    MessageParts parts;
    EXPECT_EQ(outcome(parts.add(kFirst, 0, "from the old page", false)), "taken");
    parts.clear();
    EXPECT_EQ(outcome(parts.add(kFirst, 1, "more", true)), kOutOfOrder);
    EXPECT_EQ(outcome(parts.add(kFirst, 0, "new", true)), "whole: new");
}

TEST(MessageParts, RefusesWhatWouldPassItsLimits) {
    MessageParts parts(MessageParts::Limits{.openUploads = 2, .heldBytes = 10 << 20});
    const std::string fourMiB(4 << 20, 'x');
    EXPECT_EQ(outcome(parts.add(kFirst, 0, fourMiB, false)), "taken");
    EXPECT_EQ(outcome(parts.add(kSecond, 0, fourMiB, false)), "taken");
    EXPECT_EQ(outcome(parts.add(kOtherPage, 0, "x", false)),
              "refused: host request refused: more than 2 requests in parts are open");
    EXPECT_EQ(outcome(parts.add(kSecond, 1, fourMiB, false)),
              "refused: host request refused: more than 10 MiB of request text is waiting");
    // The refused upload let go of what it held, the other one goes on; an upload that ends
    // lets go of its parts too.
    EXPECT_EQ(outcome(parts.add(kOtherPage, 0, fourMiB, false)), "taken");
    EXPECT_EQ(outcome(parts.add(kFirst, 1, "", true)).size(),
              std::string("whole: ").size() + fourMiB.size());
    EXPECT_EQ(outcome(parts.add(kSecond, 0, fourMiB, false)), "taken");
    EXPECT_EQ(outcome(parts.add(kSecond, 1, std::string(2 << 20, 'x'), true)).size(),
              std::string("whole: ").size() + (6 << 20));
}

TEST(JoinParts, JoinsInOrder) {
    EXPECT_EQ(joinParts({}), "");
    EXPECT_EQ(joinParts({"one"}), "one");
    EXPECT_EQ(joinParts({"[1,", "", "2]"}), "[1,2]");
}

}  // namespace
}  // namespace fk
