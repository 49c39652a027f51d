#include "core/bridge_protocol.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

Request decoded(std::variant<Request, Unanswerable> outcome) {
    if (const auto* unanswerable = std::get_if<Unanswerable>(&outcome)) {
        ADD_FAILURE() << unanswerable->message;
        return {{0, 0}, Error{"unanswerable"}};
    }
    return std::get<Request>(std::move(outcome));
}

TEST(DecodeRequest, DecodesEveryOperationAndItsArguments) {
    const FileFilter modFile{"Mod file", {"fkmod"}};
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
         PickSaveFile{{.filters = {modFile}, .title = "Save Chips 1.0"}}},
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
    };
    for (const auto& [text, operation] : cases) {
        SCOPED_TRACE(text);
        const Request request = decoded(decodeRequest(text));
        EXPECT_EQ(request.callbacks.success, 1u);
        EXPECT_EQ(request.callbacks.failure, 2u);
        ASSERT_TRUE(request.operation) << request.operation.error();
        EXPECT_TRUE(request.operation.value() == operation);
    }
}

TEST(DecodeRequest, AnswersMalformedArgumentsWithTheProblem) {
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
    };
    for (const auto& [fields, problem] : cases) {
        const std::string text = R"({"callback":4294967295,"error":0,)" + std::string(fields) + "}";
        SCOPED_TRACE(text);
        const Request request = decoded(decodeRequest(text));
        EXPECT_EQ(request.callbacks.success, 4294967295u);
        EXPECT_EQ(request.callbacks.failure, 0u);
        ASSERT_FALSE(request.operation);
        EXPECT_EQ(request.operation.error(), problem);
    }
}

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
        const auto outcome = decodeRequest(text);
        ASSERT_TRUE(std::holds_alternative<Unanswerable>(outcome)) << text;
        EXPECT_TRUE(std::get<Unanswerable>(outcome).message.starts_with("cannot answer")) << text;
    }
}

TEST(AnswerScript, CallsTheSuccessOrFailureFunctionOrWarns) {
    const CallbackIds ids{17, 4294967295u};
    const std::string missing =
        " is missing: the page was reloaded while its request was pending\");}})();";
    EXPECT_EQ(answerScript(ids, nlohmann::json(nullptr)),
              R"js((function(){var f=window["_17"];if(typeof f==="function"){f(null);})js"
              R"js(else{console.warn("callback _17)js" +
                  missing);
    EXPECT_EQ(answerScript(ids, Error{"path: /a: Is a directory (os error 21)"}),
              R"js((function(){var f=window["_4294967295"];if(typeof f==="function"){)js"
              R"js(f("path: /a: Is a directory (os error 21)");})js"
              R"js(else{console.warn("callback _4294967295)js" +
                  missing);
}

TEST(AnswerScript, EmbedsAnyTextAsOneSafeStringLiteral) {
    const std::pair<std::string, std::string> cases[] = {
        {"quote \" backslash \\ newline \n tab \t", R"("quote \" backslash \\ newline \n tab \t")"},
        {"line\xE2\x80\xA8para\xE2\x80\xA9"
         "end",
         R"("line\u2028para\u2029end")"},
        {"</script><!-- caf\xC3\xA9 \xF0\x9F\x98\x80",
         "\"</script><!-- caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const auto& [text, literal] : cases) {
        const std::string script = answerScript({1, 2}, nlohmann::json(text));
        EXPECT_NE(script.find("f(" + literal + ");"), std::string::npos) << script;
        EXPECT_EQ(consoleErrorScript(text), "console.error(" + literal + ");");
    }
}

}  // namespace
}  // namespace fk
