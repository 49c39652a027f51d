/*
 * Turns the page's JSON requests into typed operations and answers back into script text.
 * decodeRequest parses the text, checks `cmd` and the callback ids, then runs the command's
 * decoder from kDecoders. Decoders throw BadArgument on a bad field, which decodeOperation turns
 * into a failure answer, while a request that cannot be answered at all becomes Unanswerable. A
 * byte list that splitByteList reads apart is moved into the operation after decoding. On the way
 * out, valid strings are quoted by hand, and text that is not UTF-8 gets U+FFFD.
 */
#include "core/bridge/bridge_protocol.hpp"

#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "core/base/utf8.hpp"
#include "core/bridge/byte_list.hpp"
#include "core/files/file_access.hpp"

namespace fk {
namespace {

using nlohmann::json;

// Thrown while decoding arguments only; decodeOperation turns it into the failure answer.
struct BadArgument {
    std::string text;
};

// Gives messages such as "`options.multiple` must be a boolean, not string".
[[noreturn]] void mismatch(const std::string& where, std::string_view expected, const json& got) {
    throw BadArgument{"`" + where + "` must be " + std::string(expected) + ", not " +
                      got.type_name()};
}

// The member, or nothing when it is absent or null (the page drops undefined fields).
const json* optionalMember(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// `where` is empty or ends in ".", so the message names the whole path, such as "missing field
// `options.filters[0].name`".
const json& requiredMember(const json& object, const std::string& where, const char* key) {
    const json* member = optionalMember(object, key);
    if (!member) throw BadArgument{"missing field `" + where + key + "`"};
    return *member;
}

const json& asObject(const json& value, const std::string& where) {
    if (!value.is_object()) mismatch(where, "an object", value);
    return value;
}

const json& asArray(const json& value, const std::string& where) {
    if (!value.is_array()) mismatch(where, "a list", value);
    return value;
}

std::string asString(const json& value, const std::string& where) {
    if (!value.is_string()) mismatch(where, "a string", value);
    return value.get<std::string>();
}

bool asBool(const json& value, const std::string& where) {
    if (!value.is_boolean()) mismatch(where, "a boolean", value);
    return value.get<bool>();
}

// at("contents", 3) gives "contents[3]".
std::string at(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// Absent or null filters mean none; each entry needs a string name and a list of string
// extensions, and errors name the failing index.
std::vector<FileFilter> decodeFilters(const json& options) {
    const json* filters = optionalMember(options, "filters");
    if (!filters) return {};
    const json& list = asArray(*filters, "options.filters");
    std::vector<FileFilter> decoded;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = at("options.filters", i);
        const json& filter = asObject(list[i], where);
        // The entry is added first and then filled in; a throw drops the whole list anyway.
        FileFilter& out = decoded.emplace_back();
        out.name = asString(requiredMember(filter, where + ".", "name"), where + ".name");
        const std::string extensionsAt = where + ".extensions";
        const json& extensions =
            asArray(requiredMember(filter, where + ".", "extensions"), extensionsAt);
        for (std::size_t j = 0; j < extensions.size(); ++j) {
            out.extensions.push_back(asString(extensions[j], at(extensionsAt, j)));
        }
    }
    return decoded;
}

// Both dialogs require an `options` object, even an empty one.
const json& dialogOptions(const json& request) {
    return asObject(requiredMember(request, "", "options"), "options");
}

// An absent or null title gives no title, which differs from an empty string.
std::optional<std::string> decodeTitle(const json& options) {
    const json* title = optionalMember(options, "title");
    if (!title) return std::nullopt;
    return asString(*title, "options.title");
}

// The system calls and an opener's arguments would end the text at its first NUL, so a path
// holding one could name another file than the one checked.
std::string withoutNul(std::string path, const std::string& where) {
    if (path.find('\0') != std::string::npos) {
        throw BadArgument{"`" + where + "` must not contain a NUL character"};
    }
    return path;
}

std::string pathWithoutNul(const json& request) {
    return withoutNul(asString(requiredMember(request, "", "path"), "path"), "path");
}

Result<Operation> decodePickOpenFile(const json& request) {
    const json& options = dialogOptions(request);
    // `multiple` is false when absent or null.
    const json* multiple = optionalMember(options, "multiple");
    return PickOpenFile{{.filters = decodeFilters(options),
                         .multiple = multiple ? asBool(*multiple, "options.multiple") : false,
                         .title = decodeTitle(options)}};
}

Result<Operation> decodePickSaveFile(const json& request) {
    const json& options = dialogOptions(request);
    std::optional<std::string> suggested;
    // The suggested name gets the same NUL check as a path.
    if (const json* file = optionalMember(options, "suggestedFile")) {
        suggested = withoutNul(asString(*file, "options.suggestedFile"), "options.suggestedFile");
    }
    return PickSaveFile{{.filters = decodeFilters(options),
                         .title = decodeTitle(options),
                         .suggestedFile = std::move(suggested)}};
}

// The file operations carry no options; when present they must still be an object.
void acceptFileOptions(const json& request) {
    if (const json* options = optionalMember(request, "options")) asObject(*options, "options");
}

// A traversal refusal is an ordinary failure, not a BadArgument, so its text reaches the page
// without the "invalid arguments" prefix.
Result<std::string> decodePath(const json& request) {
    std::string path = pathWithoutNul(request);
    if (Status refused = refuseParentTraversal(path); !refused) return Error{refused.error()};
    return path;
}

Result<Operation> decodeReadFileText(const json& request) {
    Result<std::string> path = decodePath(request);
    if (!path) return Error{path.error()};
    // Options are checked only after the path, so a bad path is reported first.
    acceptFileOptions(request);
    return ReadFileText{std::move(path).value()};
}

Result<Operation> decodeWriteFileBytes(const json& request) {
    Result<std::string> path = decodePath(request);
    if (!path) return Error{path.error()};
    // Each element must be an unsigned JSON integer up to 255: 256 fails with "must be an integer
    // from 0 to 255, not 256", and so do -1 and 1.5, while "a" reports its type.
    const json& contents = asArray(requiredMember(request, "", "contents"), "contents");
    std::string bytes;
    bytes.reserve(contents.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const json& byte = contents[i];
        if (!byte.is_number_unsigned() || byte.get<std::uint64_t>() > 255) {
            throw BadArgument{"`" + at("contents", i) + "` must be an integer from 0 to 255, not " +
                              (byte.is_number() ? byte.dump() : byte.type_name())};
        }
        bytes.push_back(static_cast<char>(byte.get<std::uint64_t>()));
    }
    acceptFileOptions(request);
    return WriteFileBytes{std::move(path).value(), std::move(bytes)};
}

Result<Operation> decodeAppVersion(const json&) { return AppVersion{}; }

// The link arrives in the `path` field and is checked only for NUL.
Result<Operation> decodeOpenExternal(const json& request) {
    return OpenExternal{pathWithoutNul(request)};
}

Result<Operation> decodeWriteRecoveryCopy(const json& request) {
    return WriteRecoveryCopy{asString(requiredMember(request, "", "content"), "content")};
}

Result<Operation> decodeRemoveRecoveryCopy(const json&) { return RemoveRecoveryCopy{}; }

Result<Operation> decodeRecoveredCopies(const json&) { return RecoveredCopies{}; }

std::string decodeId(const json& request) {
    return asString(requiredMember(request, "", "id"), "id");
}

Result<Operation> decodeRestoreRecoveryCopy(const json& request) {
    return RestoreRecoveryCopy{decodeId(request)};
}

Result<Operation> decodeDiscardRecoveryCopy(const json& request) {
    return DiscardRecoveryCopy{decodeId(request)};
}

Result<Operation> decodeSetWindowTitle(const json& request) {
    return SetWindowTitle{asString(requiredMember(request, "", "title"), "title")};
}

using Decoder = Result<Operation> (*)(const json&);
// Searched in order by decodeOperation; a new command needs its entry here and a larger count.
constexpr std::array<std::pair<std::string_view, Decoder>, 12> kDecoders{{
    {"pickOpenFile", decodePickOpenFile},
    {"pickSaveFile", decodePickSaveFile},
    {"readFileText", decodeReadFileText},
    {"writeFileBytes", decodeWriteFileBytes},
    {"appVersion", decodeAppVersion},
    {"openExternal", decodeOpenExternal},
    {"writeRecoveryCopy", decodeWriteRecoveryCopy},
    {"removeRecoveryCopy", decodeRemoveRecoveryCopy},
    {"recoveredCopies", decodeRecoveredCopies},
    {"restoreRecoveryCopy", decodeRestoreRecoveryCopy},
    {"discardRecoveryCopy", decodeDiscardRecoveryCopy},
    {"setWindowTitle", decodeSetWindowTitle},
}};

// Only BadArgument is caught, so a decoder's own Error passes through unprefixed. An unmatched
// name still becomes a failure answer, because the ids were read before this.
Result<Operation> decodeOperation(const std::string& cmd, const json& request) {
    for (const auto& [name, decode] : kDecoders) {
        if (name != cmd) continue;
        try {
            return decode(request);
        } catch (const BadArgument& bad) {
            return Error{"invalid arguments for command `" + cmd + "`: " + bad.text};
        }
    }
    return Error{"unknown command `" + cmd + "`"};
}

// Takes only unsigned JSON integers that fit in 32 bits: 4294967295 is taken, while 4294967296,
// -1, 1.0 and "7" give nothing.
std::optional<std::uint32_t> callbackId(const json& request, const char* key) {
    const auto found = request.find(key);
    if (found == request.end() || !found->is_number_unsigned()) return std::nullopt;
    const auto id = found->get<std::uint64_t>();
    if (id > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(id);
}

// A link's hand-off to the desktop's browser carries no ids: nothing waits for its answer.
bool isHandOff(const json& request, std::string_view cmd) {
    // Either id being present makes it an ordinary request, which then needs both.
    return cmd == "openExternal" && !request.contains("callback") && !request.contains("error");
}

// A UTF-8 string's JSON text, copied in runs between the bytes that need an escape: the
// library's dump goes a byte at a time, several times slower for a large file's text.
std::string jsonString(std::string_view text) {
    // Each character with a short escape, followed by the escape's letter.
    static constexpr std::string_view kNamedEscapes = "\"\"\\\\\bb\ff\nn\rr\tt";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted;
    // Room for an escape on every line or so.
    quoted.reserve(text.size() + text.size() / 8 + 2);
    quoted += '"';
    // `run` marks the first byte not yet copied; plain bytes are copied in one append at the next
    // escape or at the end.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        quoted.append(text, run, i - run);
        run = i + 1;
        quoted += '\\';
        if (const auto named = kNamedEscapes.find(text[i]); named % 2 == 0) {
            quoted += kNamedEscapes[named + 1];
        } else {
            quoted += {'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    quoted.append(text, run);
    quoted += '"';
    return quoted;
}

// Text that is not UTF-8 cannot reach the page as is: its bad bytes become U+FFFD.
std::string toJsonText(const json& value) {
    // Only a valid UTF-8 string takes the hand-quoted path; other values and invalid strings go
    // through dump.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (isValidUtf8(text)) return jsonString(text);
    }
    // Compact output, non-ASCII left as UTF-8, invalid bytes replaced.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// JSON text as a script expression. U+2028 and U+2029 may stand in JSON strings but end a
// string literal in older script engines.
std::string scriptValue(const json& value) {
    const std::string text = toJsonText(value);
    std::string script;
    script.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\xE2\x80") == 0 && i + 2 < text.size() &&
            (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            script += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            script += text[i];
        }
    }
    return script;
}

}  // namespace

std::variant<Request, Unanswerable> decodeRequest(std::string_view jsonText) {
    // splitByteList may take the byte list out of the text; `rest`, holding an empty list in its
    // place, is parsed without exceptions, so a failure comes back discarded.
    std::optional<SplitRequest> split = splitByteList(jsonText);
    json request =
        split ? json::parse(split->rest, nullptr, false) : json(json::value_t::discarded);
    // Anything the fast reading cannot vouch for is parsed whole, for the usual refusals.
    if (request.is_discarded()) {
        // Without this reset, the bytes read apart would overwrite the contents that the full
        // parse already decoded.
        split.reset();
        try {
            request = json::parse(jsonText);
        } catch (const json::exception& error) {
            // Also a number too large for a double, which the parser reports as out of range.
            return Unanswerable{std::string("cannot answer a request that is not JSON: ") +
                                error.what()};
        }
    }
    if (!request.is_object()) return Unanswerable{"cannot answer a request that is not an object"};
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) {
        return Unanswerable{"cannot answer a request without a `cmd` string"};
    }
    const std::string& name = cmd->get_ref<const std::string&>();
    std::optional<CallbackIds> callbacks;
    // The ids are required before the command is looked up, so a bad command still gets its
    // failure answered through them.
    if (!isHandOff(request, name)) {
        const std::optional<std::uint32_t> success = callbackId(request, "callback");
        const std::optional<std::uint32_t> failure = callbackId(request, "error");
        if (!success || !failure) {
            return Unanswerable{
                "cannot answer a request without unsigned 32-bit `callback` and `error` ids"};
        }
        callbacks = CallbackIds{*success, *failure};
    }
    Result<Operation> operation = decodeOperation(name, request);
    if (split && operation) {
        // The document holds an empty list where the bytes were.
        if (auto* write = std::get_if<WriteFileBytes>(&operation.value())) {
            // The decoder saw the empty list and made empty contents; the bytes read apart take
            // their place.
            write->contents = std::move(split->bytes);
        }
    }
    return Request{callbacks, std::move(operation)};
}

// The callback is named by its id with a leading underscore, so success id 7 gives "_7" with the
// answer's JSON text; a failure answers its text as a JSON string.
AnswerCall answerCall(CallbackIds callbacks, const Answer& answer) {
    // Apart, so that a large answer is not copied.
    if (answer) return {"_" + std::to_string(callbacks.success), toJsonText(answer.value())};
    return {"_" + std::to_string(callbacks.failure), toJsonText(json(answer.error()))};
}

// The message becomes a JSON string with U+2028 and U+2029 escaped, so it stays one string
// argument of the call.
std::string consoleErrorScript(std::string_view message) {
    return "console.error(" + scriptValue(json(message)) + ");";
}

}  // namespace fk
