#pragma once

#include <mutex>
#include <streambuf>
#include <string>

namespace fk::e2e {

// Keeps a copy of what the host writes to standard error while it lives, so that a scenario can
// wait for a line the host logs (a refused navigation, say). Everything still reaches standard
// error. Threads may write at the same time.
class HostLog final : public std::streambuf {
  public:
    HostLog();
    ~HostLog() override;
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;

    std::string text() const;

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

  private:
    std::streambuf* original_;
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace fk::e2e
