// Any message text decodes to a request or to a console line, and its answer builds.
#include <cstdint>
#include <variant>

#include "core/bridge/bridge_protocol.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = fk::decodeRequest(text);
    if (const auto* request = std::get_if<fk::Request>(&decoded)) {
        const fk::Answer answer = request->operation
                                      ? fk::Answer(nlohmann::json(std::string(text)))
                                      : fk::Answer(fk::Error{request->operation.error()});
        if (request->callbacks) (void)fk::answerCall(*request->callbacks, answer);
    } else {
        (void)fk::consoleErrorScript(std::get<fk::Unanswerable>(decoded).message);
    }
    return 0;
}
