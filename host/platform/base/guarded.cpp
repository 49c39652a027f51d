#include "platform/base/guarded.hpp"

#include <iostream>
#include <string>

#include "core/base/log_text.hpp"

namespace fk {

void logFailure(std::string_view what, std::string_view reason) noexcept {
    try {
        std::cerr << what << " failed: " << escapeControlCharacters(reason) << std::endl;
    } catch (...) {
        // Standard error itself failed: there is nowhere left to tell.
    }
}

}  // namespace fk
