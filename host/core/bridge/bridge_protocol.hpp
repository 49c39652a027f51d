#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/base/result.hpp"
#include "core/bridge/file_dialogs.hpp"

namespace fk {

// The operations the page may ask for, with their decoded arguments.
struct PickOpenFile {
    OpenDialogOptions options;
    bool operator==(const PickOpenFile&) const = default;
};
struct PickSaveFile {
    SaveDialogOptions options;
    bool operator==(const PickSaveFile&) const = default;
};
struct ReadFileText {
    std::string path;
    bool operator==(const ReadFileText&) const = default;
};
struct WriteFileBytes {
    std::string path;
    std::string contents;  // raw bytes
    bool operator==(const WriteFileBytes&) const = default;
};
struct AppVersion {
    bool operator==(const AppVersion&) const = default;
};
struct OpenExternal {
    std::string url;
    bool operator==(const OpenExternal&) const = default;
};
// The recovery copy of the held mod: the page hands its text and names no path.
struct WriteRecoveryCopy {
    std::string content;
    bool operator==(const WriteRecoveryCopy&) const = default;
};
struct RemoveRecoveryCopy {
    bool operator==(const RemoveRecoveryCopy&) const = default;
};
struct RecoveredCopies {
    bool operator==(const RecoveredCopies&) const = default;
};
// An offered copy, by the id the offer gave it.
struct RestoreRecoveryCopy {
    std::string id;
    bool operator==(const RestoreRecoveryCopy&) const = default;
};
struct DiscardRecoveryCopy {
    std::string id;
    bool operator==(const DiscardRecoveryCopy&) const = default;
};
// The window's title, as the page words it for the mod it holds.
struct SetWindowTitle {
    std::string title;
    bool operator==(const SetWindowTitle&) const = default;
};
using Operation = std::variant<PickOpenFile, PickSaveFile, ReadFileText, WriteFileBytes, AppVersion,
                               OpenExternal, WriteRecoveryCopy, RemoveRecoveryCopy, RecoveredCopies,
                               RestoreRecoveryCopy, DiscardRecoveryCopy, SetWindowTitle>;

// The page's two one-shot functions of a request, window["_" + id].
struct CallbackIds {
    std::uint32_t success;
    std::uint32_t failure;
};

struct Request {
    std::optional<CallbackIds> callbacks;  // none for a link's hand-off, which is not answered
    Result<Operation> operation;           // arguments that do not decode are answered as a failure
};

// A message without a way to answer it (not JSON, or no usable cmd, callback or error); its
// text is meant for the page's console.
struct Unanswerable {
    std::string message;
};

// Decodes one message of the page's script channel. Paths with a ".." component or a NUL are
// refused here, before anything touches the disk. A write request's byte list is read on a fast
// path; the rest of the request goes through the JSON parser.
std::variant<Request, Unanswerable> decodeRequest(std::string_view jsonText);

// A success value, or the failure's text.
using Answer = Result<nlohmann::json>;

// What the page is handed for a request's answer: the name of its success or failure function,
// and the answer as JSON text for the page to parse. Handed as values, not as script text, the
// answer is never parsed as script: far quicker for a large file's text.
struct AnswerCall {
    std::string callback;
    std::string json;
};
AnswerCall answerCall(CallbackIds callbacks, const Answer& answer);

// Script that writes the message to the page's console as an error.
std::string consoleErrorScript(std::string_view message);

}  // namespace fk
