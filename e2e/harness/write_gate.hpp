#pragma once

#include <filesystem>

namespace fk::e2e {

// Holds the host's saves back as a slow disk would: while closed, flushing a file under `folder`
// to disk (fsync) waits until the gate opens again. The harness's fsync stands in for the C
// library's in this executable; every other file goes straight through.
void closeWriteGate(const std::filesystem::path& folder);
void openWriteGate();
// How many flushes wait at the gate now.
int writesAtGate();

}  // namespace fk::e2e
