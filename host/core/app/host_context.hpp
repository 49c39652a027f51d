#pragma once

#include <regex>
#include <string>
#include <string_view>

#include "core/assets/asset_store.hpp"

namespace fk {

// major.minor.patch, without pre-release or build parts.
struct SemanticVersion {
    unsigned major = 0, minor = 0, patch = 0;

    // Throws std::invalid_argument for anything but three plain decimal numbers.
    static SemanticVersion parse(std::string_view text);
    std::string text() const;
};

struct AppIdentity {
    std::string_view productName;
    SemanticVersion version;
    std::string_view identifier;
    std::string_view executable;  // the installed program's file name
    std::string_view authors;
    std::string_view description;
};

struct WindowSettings {
    std::string_view label;
    std::string_view title;
    int width, height;
    int minWidth, minHeight;
    bool resizable;
    bool decorated;
};

// Everything the host needs, built once at start and never changed: safe to read from any thread.
struct HostContext {
    AppIdentity identity;
    WindowSettings window;
    const AssetStore& assets;
    std::regex linkPattern;  // URLs that a link may hand to the desktop's opener
};

// The custom scheme the interface is served under, and its origin.
inline constexpr std::string_view kAppScheme = "fkmodtool";
inline constexpr std::string_view kAppOrigin = "fkmodtool://app";

// True for addresses of the application's own origin: the only pages the window shows and the
// only ones whose requests the host answers.
bool isApplicationUri(std::string_view uri);

// Builds the context from the compiled-in settings; throws when one of them is invalid.
HostContext buildHostContext(const AssetStore& assets);

}  // namespace fk
