#pragma once

#include <map>
#include <optional>
#include <string>

namespace fk {

// A file's extended attributes, ACLs among them (system.posix_acl_access), by name.
using FileAttributes = std::map<std::string, std::string>;

// The attributes of the open file; none where the file system keeps none, nothing when they
// cannot be read.
std::optional<FileAttributes> attributesOf(int fd);

// Gives the file `to` the attributes of `from` and no others (such as an ACL it took from its
// folder). A security.* attribute that `to` already holds with the same value is left alone:
// setting it may take a privilege. False when one of them does not take.
bool copyAttributes(int from, int to);

}  // namespace fk
