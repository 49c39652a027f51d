// Any request address gets an answer (the start page at worst), without a crash.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "core/app/host_context.hpp"
#include "core/assets/asset_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tail(reinterpret_cast<const char*>(data), size);
    std::ostringstream log;
    for (const std::string& uri : {std::string(fk::kAppOrigin) + tail, tail}) {
        if (!fk::builtInAssets().answer(uri, fk::kAppOrigin, log)) std::abort();
    }
    return 0;
}
