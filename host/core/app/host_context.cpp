/*
 * Builds the immutable HostContext from compiled-in constants. Building it parses the version text
 * and compiles the link pattern, so a bad constant throws at start-up rather than later. Also
 * parses and prints semantic versions and checks whether a URI belongs to the application's
 * origin.
 */
#include "core/app/host_context.hpp"

#include <charconv>
#include <stdexcept>

namespace fk {
namespace {

constexpr std::string_view kVersion = "1.0.0";
constexpr std::string_view kLinkPattern = R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)";

unsigned parseNumber(std::string_view part, std::string_view whole) {
    unsigned value = 0;
    // from_chars for an unsigned type accepts no sign and reports overflow as an error.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    const bool leadingZero = part.size() > 1 && part.front() == '0';
    // Rejects "" and "x", trailing characters such as "3a", leading zeros such as "01", and values
    // too big for unsigned.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size() || leadingZero) {
        throw std::invalid_argument("invalid semantic version: " + std::string(whole));
    }
    return value;
}

}  // namespace

SemanticVersion SemanticVersion::parse(std::string_view text) {
    const std::size_t first = text.find('.');
    // When the first '.' is missing, `second` stays npos, so "1.2" and "12" both throw.
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) {
        throw std::invalid_argument("invalid semantic version: " + std::string(text));
    }
    return {parseNumber(text.substr(0, first), text),
            parseNumber(text.substr(first + 1, second - first - 1), text),
            parseNumber(text.substr(second + 1), text)};
}

std::string SemanticVersion::text() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

bool isApplicationUri(std::string_view uri) {
    if (!uri.starts_with(kAppOrigin)) return false;
    const std::string_view rest = uri.substr(kAppOrigin.size());
    // "fkmodtool://application.example" must not pass for "fkmodtool://app".
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

HostContext buildHostContext(const AssetStore& assets) {
    return HostContext{
        .identity = {.productName = "FK Mod Tool",
                     .version = SemanticVersion::parse(kVersion),
                     .identifier = "com.quillon.fkmodtool",
                     .executable = "fk-mod-tool",
                     .authors = "Quillon",
                     .description = "A tool for creating Fabrikor mods"},
        .window = {.label = "main",
                   .title = "FK Mod Tool",
                   .width = 1280,
                   .height = 720,
                   .minWidth = 600,
                   .minHeight = 400,
                   .resizable = true,
                   .decorated = true},
        .assets = assets,
        .linkPattern = std::regex(std::string(kLinkPattern), std::regex::ECMAScript),
    };
}

}  // namespace fk
