#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "core/files/file_error.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {

// Writes `bytes` over the open regular file `file` (`info` its state, `folder` where it lies),
// keeping its inode, names, owner and attributes. No failure leaves a mixed or cut-off file: the
// new length is reserved first, so that a full disk or a size limit fails before any old byte is
// touched, and the old content is kept in a copy (see KeptCopy) until the new one is flushed,
// and put back when writing fails part-way. The error then says that the file was left as it
// was, or where its old content is kept when even putting it back failed.
FileStatus saveInPlace(UniqueFd file, const struct stat& info, const std::string& folder,
                       std::string_view bytes);

}  // namespace fk
