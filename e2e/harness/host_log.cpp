/*
 * Captures standard error by installing itself as std::cerr's buffer on construction and putting
 * the previous buffer back on destruction. Each write is appended to a mutex-guarded copy and
 * passed on to that previous buffer.
 */
#include "host_log.hpp"

#include <iostream>

namespace fk::e2e {

HostLog::HostLog() : original_(std::cerr.rdbuf(this)) {}

HostLog::~HostLog() { std::cerr.rdbuf(original_); }

std::string HostLog::text() const {
    const std::lock_guard lock(mutex_);
    return text_;
}

// With no put area set, a single character arrives here; it goes through xsputn so that copying
// and passing on share one locked path.
HostLog::int_type HostLog::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char byte = traits_type::to_char_type(ch);
    return xsputn(&byte, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize HostLog::xsputn(const char* bytes, std::streamsize count) {
    const std::lock_guard lock(mutex_);
    text_.append(bytes, static_cast<std::size_t>(count));
    return original_->sputn(bytes, count);
}

int HostLog::sync() {
    const std::lock_guard lock(mutex_);
    return original_->pubsync();
}

}  // namespace fk::e2e
