/*
 * Checks splitByteList, which takes a request's JSON text and, when its top-level "contents" is an
 * array of byte numbers, returns the bytes together with the text with that array emptied. It
 * returns nothing for any other input. The first test compares both parts, and the second lists
 * inputs that must stay whole.
 */
#include "core/bridge/byte_list.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

// What the page sends is read on the fast path; the rest of the request stays as written.
TEST(SplitByteList, CutsThePagesByteListOutOfTheRequest) {
    // The fourth case shows that only the top-level key counts: the "contents" nested under "a"
    // stays, and a "]" or an escaped quote inside a string does not end anything. The third keeps
    // every space and line break around the emptied brackets.
    const std::pair<std::string, SplitRequest> cases[] = {
        {R"({"cmd":"writeFileBytes","callback":7,"error":8,"path":"/m","contents":[104,105,0,255]})",
         {R"({"cmd":"writeFileBytes","callback":7,"error":8,"path":"/m","contents":[]})",
          std::string("hi\0\xFF", 4)}},
        {R"({"contents":[],"cmd":"writeFileBytes"})",
         {R"({"contents":[],"cmd":"writeFileBytes"})", ""}},
        {" {\n \"contents\" :\t[ 1 , 2 ]\r\n}\n", {" {\n \"contents\" :\t[]\r\n}\n", "\x01\x02"}},
        {R"({"a":{"contents":[9]},"b":["]",{"c":"\"}"}],"contents":[3],"d":-1.5e3})",
         {R"({"a":{"contents":[9]},"b":["]",{"c":"\"}"}],"contents":[],"d":-1.5e3})", "\x03"}},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<SplitRequest> split = splitByteList(text);
        // ASSERT ends the case before split is dereferenced when nothing came back.
        ASSERT_TRUE(split) << text;
        EXPECT_EQ(split->rest, expected.rest);
        EXPECT_EQ(split->bytes, expected.bytes);
    }
}

// Anything else is left to the JSON parser, which gives each refusal its usual text.
TEST(SplitByteList, LeavesEverythingElseToTheParser) {
    // Refused here: values above 255, leading zeros, signs, fractions, exponents, stray or missing
    // commas, a repeated key even when spelled with an escape, text after the object, cut-off text
    // and a leading byte-order mark.
    for (const char* text : {
             "",
             "[1,2]",
             R"({"cmd":"appVersion"})",
             R"({})",
             R"({"contents":"abc"})",
             R"({"contents":[1,256]})",
             R"({"contents":[1000]})",
             R"({"contents":[01]})",
             R"({"contents":[-1]})",
             R"({"contents":[1.0]})",
             R"({"contents":[1e2]})",
             R"({"contents":[1,]})",
             R"({"contents":[,1]})",
             R"({"contents":[1 2]})",
             R"({"contents":[1],"contents":[2]})",
             R"({"contents":[1],"\u0063ontents":[2]})",
             R"({"contents":[1]} {})",
             R"({"contents":[1])",
             R"({"contents":[1)",
             R"({"x":"unclosed,"contents":[1]})",
             "\xEF\xBB\xBF{\"contents\":[1]}",
         }) {
        EXPECT_FALSE(splitByteList(text)) << text;
    }
}

}  // namespace
}  // namespace fk
