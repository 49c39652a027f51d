#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fk::e2e {

// Saves what the whole X screen shows as a PNG: the application window with any dialog or
// other window over it. Throws when nothing can be captured.
void saveScreen(const std::filesystem::path& png);

// Saves what the web view shows as a PNG, drawn by WebKit itself (the screen may not show the
// page's latest frame yet). `done` gets an empty text, or what failed.
void savePageSnapshot(WebKitWebView* view, const std::filesystem::path& png,
                      std::function<void(const std::string& failure)> done);

}  // namespace fk::e2e
