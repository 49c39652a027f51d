/*
 * Tests how bridge requests are decoded from the page's JSON and how answers are encoded.
 * decodeRequest gives either a Request or an Unanswerable when no callback can be addressed. A
 * Request holds the callback ids and either an operation or the problem text. answerCall names the
 * callback function and writes the payload as JSON, and consoleErrorScript wraps text in a
 * console.error call. The cases pin the exact texts the page receives.
 */
#include "core/bridge/bridge_protocol.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

// Unwraps a decoded Request. An Unanswerable fails the test with its message and yields a request
// with no ids and an error, so the next ASSERT_TRUE on callbacks stops that case.
Request decoded(std::variant<Request, Unanswerable> outcome) {
    if (const auto* unanswerable = std::get_if<Unanswerable>(&outcome)) {
        ADD_FAILURE() << unanswerable->message;
        return {std::nullopt, Error{"unanswerable"}};
    }
    return std::get<Request>(std::move(outcome));
}

// Every operation appears at least once, some with all options and some with none, to check both
// the filled values and the defaults.
TEST(DecodeRequest, DecodesEveryOperationAndItsArguments) {
    const FileFilter modFile{"Mod file", {"fkmod"}};
    // Each text is paired with the Operation it must decode to. A null or absent options field
    // comes out as its default, so {"title":null} gives PickOpenFile{}. Names that only contain
    // dots, like "/x/..y/z..", are kept, unlike a ".." component. The bytes [0,104,255] become a
    // three-byte string that includes the NUL.
    const std::pair<const char*, Operation> cases[] = {
        {R"({"cmd":"pickOpenFile","callback":1,"error":2,
             "options":{"multiple":false,"filters":[{"name":"Mod file","extensions":["fkmod"]}]}})",
         PickOpenFile{{.filters = {modFile}, .multiple = false, .title = std::nullopt}}},
        {R"({"cmd":"pickOpenFile","callback":1,"error":2,"options":{"multiple":true,
             "title":"Pick","filters":[{"name":"A","extensions":[]},{"name":"B","extensions":["b","c"]}]}})",
         PickOpenFile{
             {.filters = {{"A", {}}, {"B", {"b", "c"}}}, .multiple = true, .title = "Pick"}}},
        {R"({"cmd":"pickOpenFile","callback":1,"error":2,"options":{"title":null}})",
         PickOpenFile{}},
        {R"({"cmd":"pickSaveFile","callback":1,"error":2,
             "options":{"title":"Save Chips 1.0","filters":[{"name":"Mod file","extensions":["fkmod"]}]}})",
         PickSaveFile{
             {.filters = {modFile}, .title = "Save Chips 1.0", .suggestedFile = std::nullopt}}},
        {R"({"cmd":"pickSaveFile","callback":1,"error":2,
             "options":{"suggestedFile":"/home/u/chips.fkmod"}})",
         PickSaveFile{
             {.filters = {}, .title = std::nullopt, .suggestedFile = "/home/u/chips.fkmod"}}},
        {R"({"cmd":"readFileText","callback":1,"error":2,"path":"/home/u/a b.fkmod","options":{}})",
         ReadFileText{"/home/u/a b.fkmod"}},
        {R"({"cmd":"readFileText","callback":1,"error":2,"path":"/x/..y/z.."})",
         ReadFileText{"/x/..y/z.."}},
        {R"({"cmd":"writeFileBytes","callback":1,"error":2,"path":"/m.fkmod","contents":[0,104,255]})",
         WriteFileBytes{"/m.fkmod", std::string("\0h\xFF", 3)}},
        {R"({"cmd":"writeFileBytes","callback":1,"error":2,"path":"/m.fkmod","contents":[]})",
         WriteFileBytes{"/m.fkmod", ""}},
        {R"({"cmd":"appVersion","callback":1,"error":2})", AppVersion{}},
        {R"({"cmd":"openExternal","callback":1,"error":2,"path":"https://example.com"})",
         OpenExternal{"https://example.com"}},
        {R"({"cmd":"writeRecoveryCopy","callback":1,"error":2,"content":"{\"mod\":{}}"})",
         WriteRecoveryCopy{R"({"mod":{}})"}},
        {R"({"cmd":"removeRecoveryCopy","callback":1,"error":2})", RemoveRecoveryCopy{}},
        {R"({"cmd":"recoveredCopies","callback":1,"error":2})", RecoveredCopies{}},
        {R"({"cmd":"restoreRecoveryCopy","callback":1,"error":2,"id":"00ff"})",
         RestoreRecoveryCopy{"00ff"}},
        {R"({"cmd":"discardRecoveryCopy","callback":1,"error":2,"id":"00ff"})",
         DiscardRecoveryCopy{"00ff"}},
        {R"({"cmd":"setWindowTitle","callback":1,"error":2,"title":"tiny.fkmod \u2022 FK Mod Tool"})",
         SetWindowTitle{"tiny.fkmod \u2022 FK Mod Tool"}},
    };
    // callback becomes the success id and error the failure id.
    for (const auto& [text, operation] : cases) {
        SCOPED_TRACE(text);
        const Request request = decoded(decodeRequest(text));
        ASSERT_TRUE(request.callbacks);
        EXPECT_EQ(request.callbacks->success, 1u);
        EXPECT_EQ(request.callbacks->failure, 2u);
        ASSERT_TRUE(request.operation) << request.operation.error();
        EXPECT_TRUE(request.operation.value() == operation);
    }
}

// A request that is well formed except for its arguments stays answerable, and the failure id gets
// the exact problem text.
TEST(DecodeRequest, AnswersMalformedArgumentsWithTheProblem) {
    // Each case is a request body without braces and ids. The first line gives unknown commands
    // their own message, traversal is refused before argument checks, and the others add the
    // command and the field path, such as options.filters[0].extensions[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"("cmd":"deleteAll")", "unknown command `deleteAll`"},
        {R"("cmd":"readFileText","path":"/a/../etc/passwd")",
         "cannot traverse directory, rewrite the path without the use of `../`"},
        {R"("cmd":"writeFileBytes","path":"../m.fkmod","contents":[1])",
         "cannot traverse directory, rewrite the path without the use of `../`"},
        {R"("cmd":"readFileText")",
         "invalid arguments for command `readFileText`: missing field `path`"},
        {R"("cmd":"readFileText","path":7)",
         "invalid arguments for command `readFileText`: `path` must be a string, not number"},
        {R"("cmd":"readFileText","path":"/a","options":[])",
         "invalid arguments for command `readFileText`: `options` must be an object, not array"},
        {R"("cmd":"writeFileBytes","path":"/m","contents":[1,256])",
         "invalid arguments for command `writeFileBytes`: `contents[1]` must be an integer from 0 "
         "to 255, not 256"},
        {R"("cmd":"writeFileBytes","path":"/m","contents":[-1])",
         "invalid arguments for command `writeFileBytes`: `contents[0]` must be an integer from 0 "
         "to 255, not -1"},
        {R"("cmd":"writeFileBytes","path":"/m","contents":[1.5])",
         "invalid arguments for command `writeFileBytes`: `contents[0]` must be an integer from 0 "
         "to 255, not 1.5"},
        {R"("cmd":"writeFileBytes","path":"/m","contents":["a"])",
         "invalid arguments for command `writeFileBytes`: `contents[0]` must be an integer from 0 "
         "to 255, not string"},
        {R"("cmd":"writeFileBytes","path":"/m","contents":"abc")",
         "invalid arguments for command `writeFileBytes`: `contents` must be a list, not string"},
        {R"("cmd":"writeFileBytes","path":"/m")",
         "invalid arguments for command `writeFileBytes`: missing field `contents`"},
        {R"("cmd":"pickOpenFile")",
         "invalid arguments for command `pickOpenFile`: missing field `options`"},
        {R"("cmd":"setWindowTitle","title":["tiny"])",
         "invalid arguments for command `setWindowTitle`: `title` must be a string, not array"},
        {R"("cmd":"pickOpenFile","options":{"multiple":"yes"})",
         "invalid arguments for command `pickOpenFile`: `options.multiple` must be a boolean, not "
         "string"},
        {R"("cmd":"pickSaveFile","options":{"title":3})",
         "invalid arguments for command `pickSaveFile`: `options.title` must be a string, not "
         "number"},
        {R"("cmd":"pickSaveFile","options":{"filters":{}})",
         "invalid arguments for command `pickSaveFile`: `options.filters` must be a list, not "
         "object"},
        {R"("cmd":"pickOpenFile","options":{"filters":[{"name":"A","extensions":["a",3]}]})",
         "invalid arguments for command `pickOpenFile`: `options.filters[0].extensions[1]` must "
         "be a string, not number"},
        {R"("cmd":"pickOpenFile","options":{"filters":[{"extensions":[]}]})",
         "invalid arguments for command `pickOpenFile`: missing field `options.filters[0].name`"},
        {R"("cmd":"openExternal","path":null)",
         "invalid arguments for command `openExternal`: missing field `path`"},
        {"\"cmd\":\"pickSaveFile\",\"options\":{\"suggestedFile\":\"/a\\u0000\"}",
         "invalid arguments for command `pickSaveFile`: `options.suggestedFile` must not contain "
         "a NUL character"},
        {R"("cmd":"writeRecoveryCopy","path":"/a")",
         "invalid arguments for command `writeRecoveryCopy`: missing field `content`"},
        {R"("cmd":"restoreRecoveryCopy","id":7)",
         "invalid arguments for command `restoreRecoveryCopy`: `id` must be a string, not number"},
        {"\"cmd\":\"readFileText\",\"path\":\"/a.fkmod\\u0000/b\"",
         "invalid arguments for command `readFileText`: `path` must not contain a NUL character"},
        {"\"cmd\":\"writeFileBytes\",\"path\":\"/a\\u0000\",\"contents\":[1]",
         "invalid arguments for command `writeFileBytes`: `path` must not contain a NUL character"},
        {"\"cmd\":\"openExternal\",\"path\":\"https://a.b/\\u0000x\"",
         "invalid arguments for command `openExternal`: `path` must not contain a NUL character"},
    };
    for (const auto& [fields, problem] : cases) {
        // 4294967295 is the largest unsigned 32-bit value and 0 the smallest. Both are accepted
        // and kept even when the arguments fail, while 4294967296 is refused in a later test.
        const std::string text = R"({"callback":4294967295,"error":0,)" + std::string(fields) + "}";
        SCOPED_TRACE(text);
        const Request request = decoded(decodeRequest(text));
        ASSERT_TRUE(request.callbacks);
        EXPECT_EQ(request.callbacks->success, 4294967295u);
        EXPECT_EQ(request.callbacks->failure, 0u);
        // The request is answerable, but its operation holds the problem instead of a value.
        ASSERT_FALSE(request.operation);
        EXPECT_EQ(request.operation.error(), problem);
    }
}

// The byte list of a write request is read apart from the rest of the request; whatever the
// request looks like, the outcome is the one of a plain JSON reading.
TEST(DecodeRequest, ReadsTheByteListOfAWriteAsTheJsonReadingWould) {
    // The members shared by every case; each case puts contents before, after or among them.
    const std::string write = R"("cmd":"writeFileBytes","callback":1,"error":2,"path":"/m")";
    // An expected value is the decoded bytes joined by commas, the argument problem after the
    // command prefix, or "not JSON" for text that fails to parse. -0 is refused and shown as 0,
    // and 1e2 is refused and shown as 100.0.
    const std::pair<std::string, std::string> cases[] = {
        {"{" + write + R"(,"contents":[0,9,10,99,100,199,200,255]})", "0,9,10,99,100,199,200,255"},
        {R"({"contents":[65,66],)" + write + "}", "65,66"},
        {"{" + write + R"(,"contents" : [ 65 ,66	,
            67 ] } )",
         "65,66,67"},
        {"{" + write + R"(,"contents":[]})", ""},
        // Only the top-level member counts, not one inside another value or a text.
        {"{" + write + R"(,"options":{"contents":[1]},"contents":[2],"x":"\"contents\":[3]"})",
         "2"},
        {"{" + write + R"(,"x":[{"contents":[1]}],"contents":[2,3]})", "2,3"},
        // A repeated member: the last one holds, also when its name is escaped.
        {"{" + write + R"(,"contents":[1],"contents":[2]})", "2"},
        {"{" + write + R"(,"contents":[1],"contents":[2,4]})", "2,4"},
        {"{" + write + R"(,"contents":[1,256]})",
         "`contents[1]` must be an integer from 0 to 255, not 256"},
        {"{" + write + R"(,"contents":[1,1000]})",
         "`contents[1]` must be an integer from 0 to 255, not 1000"},
        {"{" + write + R"(,"contents":[-0]})",
         "`contents[0]` must be an integer from 0 to 255, not 0"},
        {"{" + write + R"(,"contents":[1e2]})",
         "`contents[0]` must be an integer from 0 to 255, not 100.0"},
        {"{" + write + R"(,"contents":[2,[3]]})",
         "`contents[1]` must be an integer from 0 to 255, not array"},
        {"{" + write + R"(,"contents":[null]})",
         "`contents[0]` must be an integer from 0 to 255, not null"},
        {"{" + write + R"(,"contents":{"0":1}})", "`contents` must be a list, not object"},
        // Not JSON at all.
        {"{" + write + R"(,"contents":[01]})", "not JSON"},
        {"{" + write + R"(,"contents":[1,]})", "not JSON"},
        {"{" + write + R"(,"contents":[1 2]})", "not JSON"},
        {"{" + write + R"(,"contents":[1]} x)", "not JSON"},
        {"{" + write + R"(,"contents":[1],"x":tru})", "not JSON"},
        {"{" + write + R"(,"contents":[1],})", "not JSON"},
        {"{" + write + R"(,"contents":[1])", "not JSON"},
    };
    // Each case may end in one of three branches: unanswerable, an argument failure, or decoded
    // bytes.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto outcome = decodeRequest(text);
        // A syntax error anywhere makes the whole request unanswerable, with nlohmann's
        // parse_error text after a fixed prefix.
        if (const auto* unanswerable = std::get_if<Unanswerable>(&outcome)) {
            EXPECT_EQ(expected, "not JSON") << unanswerable->message;
            EXPECT_TRUE(
                unanswerable->message.starts_with("cannot answer a request that is not "
                                                  "JSON: [json.exception.parse_error"));
            continue;
        }
        // The text parsed, so outcome holds a Request; the only question left is whether the
        // arguments passed.
        const Request& request = std::get<Request>(outcome);
        if (!request.operation) {
            EXPECT_EQ(request.operation.error(),
                      "invalid arguments for command `writeFileBytes`: " + expected);
            continue;
        }
        std::string bytes;
        // contents is a byte string, and each char is cast to unsigned char so that byte 255
        // prints as "255" and not "-1".
        for (const char byte : std::get<WriteFileBytes>(request.operation.value()).contents) {
            bytes += (bytes.empty() ? "" : ",") + std::to_string(static_cast<unsigned char>(byte));
        }
        EXPECT_EQ(bytes, expected);
    }
}

// An openExternal without ids still decodes: callbacks stay empty and the link is carried out
// without any answer.
TEST(DecodeRequest, TakesALinkHandOffWithoutIdsAsNeedingNoAnswer) {
    const Request handOff =
        decoded(decodeRequest(R"({"cmd":"openExternal","path":"https://example.com"})"));
    EXPECT_FALSE(handOff.callbacks);
    ASSERT_TRUE(handOff.operation);
    EXPECT_TRUE(handOff.operation.value() == Operation(OpenExternal{"https://example.com"}));
    // Every other request still needs both ids.
    for (const char* text : {R"({"cmd":"appVersion"})", R"({"cmd":"openExternal","callback":1})",
                             R"({"cmd":"openExternal","callback":null,"error":null})"}) {
        // appVersion without ids, openExternal with only a callback, and null ids are all
        // unanswerable.
        EXPECT_TRUE(std::holds_alternative<Unanswerable>(decodeRequest(text))) << text;
    }
}

// The cases are empty or non-JSON text, a non-object, a missing or non-string cmd, either id
// missing, and ids that are negative, fractional, strings, above 4294967295 or beyond a double's
// range.
TEST(DecodeRequest, CannotAnswerWithoutJsonCommandOrIds) {
    for (const char* text : {
             "",
             "not json",
             "[1,2]",
             R"("cmd")",
             R"({"callback":1,"error":2})",
             R"({"cmd":5,"callback":1,"error":2})",
             R"({"cmd":"appVersion","error":2})",
             R"({"cmd":"appVersion","callback":1})",
             R"({"cmd":"appVersion","callback":-1,"error":2})",
             R"({"cmd":"appVersion","callback":1.5,"error":2})",
             R"({"cmd":"appVersion","callback":"1","error":2})",
             R"({"cmd":"appVersion","callback":1,"error":4294967296})",
             // Found by the fuzzer: a number beyond a double's range.
             R"(222e222222222"222222222222221)",
             R"({"cmd":"appVersion","callback":1e999,"error":2})",
         }) {
        // Whatever the cause, the message starts with "cannot answer", since the page cannot be
        // told through a callback.
        const auto outcome = decodeRequest(text);
        ASSERT_TRUE(std::holds_alternative<Unanswerable>(outcome)) << text;
        EXPECT_TRUE(std::get<Unanswerable>(outcome).message.starts_with("cannot answer")) << text;
    }
}

// An answer calls the function named after its id: a value goes to the success id and an Error to
// the failure id.
TEST(AnswerCall, NamesTheSuccessOrFailureFunction) {
    // Ids at both ends of the range show the name is an underscore followed by the id in decimal,
    // with no limit on its width.
    const CallbackIds ids{17, 4294967295u};
    const AnswerCall success = answerCall(ids, nlohmann::json(nullptr));
    EXPECT_EQ(success.callback, "_17");
    EXPECT_EQ(success.json, "null");
    // The failure message is sent as a JSON string, so the page gets it as text.
    const AnswerCall failure = answerCall(ids, Error{"path: /a: Is a directory (os error 21)"});
    EXPECT_EQ(failure.callback, "_4294967295");
    EXPECT_EQ(failure.json, R"js("path: /a: Is a directory (os error 21)")js");
}

// The answer's JSON text is the library's, written quicker; the console's script holds the text
// as one safe string literal.
TEST(AnswerCall, CarriesAnyTextAsJson) {
    // Every byte from 0 to 0x1F plus DEL, compared with the library's own serialisation of the
    // same text.
    const std::string allControls = [] {
        std::string text;
        for (char c = 0; c < 0x20; ++c) text += c;
        return text + "\x7F";
    }();
    // The line and paragraph separators, "</script>" and valid non-ASCII text pass through as
    // UTF-8, and only the invalid byte \xFF is replaced by U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"quote \" backslash \\ newline \n tab \t", R"("quote \" backslash \\ newline \n tab \t")"},
        {"line\xE2\x80\xA8para\xE2\x80\xA9"
         "end",
         "\"line\xE2\x80\xA8para\xE2\x80\xA9"
         "end\""},
        {"</script><!-- caf\xC3\xA9 \xF0\x9F\x98\x80",
         "\"</script><!-- caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
        {allControls, nlohmann::json(allControls).dump()},
    };
    // Each answer's JSON text must equal the expected serialisation exactly, byte for byte.
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(answerCall({1, 2}, nlohmann::json(text)).json, json);
    }
    EXPECT_EQ(consoleErrorScript("line\xE2\x80\xA8para\xE2\x80\xA9"
                                 "end"),
              R"(console.error("line\u2028para\u2029end");)");
    EXPECT_EQ(consoleErrorScript("bad \xFF byte"), "console.error(\"bad \xEF\xBF\xBD byte\");");
}

}  // namespace
}  // namespace fk
