#pragma once

#include <string>

namespace fk {

// Where this program keeps state between runs: "<state home>/<program>", the state home being
// $XDG_STATE_HOME when it is an absolute path, else "<home>/.local/state". Empty when neither is
// usable.
std::string stateFolder(const char* stateHome, const char* home, const std::string& program);

// Where this program keeps its recovery copies: "recovery" in its state folder. Empty when there
// is no state folder: recovery is then unavailable.
std::string recoveryFolder(const char* stateHome, const char* home, const std::string& program);

// Creates the folder and any missing parent, each with mode 0700 (the state home holds nothing
// for other users); 0 or the errno of the step that failed.
int makePrivateFolder(const std::string& folder);

}  // namespace fk
