/*
 * Checks parseCommandLine, which turns the arguments, a working folder and the app identity into
 * an Invocation: either OpenWindow, which may hold an absolute file path, or PrintAndExit with
 * text and an exit status. The helpers supply one shared identity and a default working folder of
 * "/w". fileOf unwraps the window case or records a failure.
 */
#include "core/app/command_line.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "temp_folder.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

const AppIdentity& identity() {
    // Built on the first call and kept for the whole run, so every parse shares it.
    static const HostContext context = buildHostContext(builtInAssets());
    return context.identity;
}

Invocation parse(std::vector<std::string_view> arguments, const fs::path& workingFolder = "/w") {
    return parseCommandLine(arguments, workingFolder, identity());
}

std::optional<std::string> fileOf(const Invocation& invocation) {
    const auto* open = std::get_if<OpenWindow>(&invocation);
    // When the window would not open, the failure message carries the text that would have been
    // printed.
    if (!open) {
        ADD_FAILURE() << "expected to open the window, got: "
                      << std::get<PrintAndExit>(invocation).text;
        return std::nullopt;
    }
    return open->file;
}

TEST(CommandLine, OpensTheWindowWithoutArgumentsOrWithOneFile) {
    EXPECT_EQ(fileOf(parse({})), std::nullopt);
    const struct {
        std::string_view argument;
        std::string file;
    } cases[] = {
        {"/home/user/Tiny Chips.fkmod", "/home/user/Tiny Chips.fkmod"},
        {"tiny.fkmod", "/w/tiny.fkmod"},
        {"./mods//tiny.fkmod", "/w/mods/tiny.fkmod"},
    };
    // Relative arguments are joined to the working folder and normalized: "./mods//tiny.fkmod" in
    // "/w" gives "/w/mods/tiny.fkmod".
    for (const auto& [argument, file] : cases) {
        EXPECT_EQ(fileOf(parse({argument})), file) << argument;
    }
}

TEST(CommandLine, ResolvesParentFoldersAgainstTheRealFolders) {
    TempFolder folder;
    fs::create_directories(folder / "real/mods");
    fs::create_directory_symlink(folder / "real/mods", folder / "link");
    // "link/.." is the parent of the link's target, not the folder holding the link.
    EXPECT_EQ(fileOf(parse({"../tiny.fkmod"}, folder / "link")),
              fs::canonical(folder.path()).string() + "/real/tiny.fkmod");
    // The parent is still resolved through the real folders when the folder named below it does
    // not exist.
    EXPECT_EQ(fileOf(parse({"../missing/tiny.fkmod"}, folder / "real/mods")),
              fs::canonical(folder.path()).string() + "/real/missing/tiny.fkmod");
}

TEST(CommandLine, PrintsHelpAndVersionOnStandardOutput) {
    const auto help = std::get<PrintAndExit>(parse({"--help"}));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.text.starts_with("usage: fk-mod-tool [--help | --version | FILE]\n"))
        << help.text;
    EXPECT_NE(help.text.find("--version"), std::string::npos);
    const auto version = std::get<PrintAndExit>(parse({"--version"}));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, "FK Mod Tool 1.0.0\n");
}

// Single-dash words, a lone "-" or "--", unknown options and any two arguments all end with status
// 2 and only the usage line. --help alone prints more after that line.
TEST(CommandLine, RefusesOptionsAndSeveralArgumentsWithOneUsageLine) {
    const std::vector<std::vector<std::string_view>> refused = {
        {"-h"},
        {"-"},
        {"--"},
        {"--verbose"},
        {"-tiny.fkmod"},
        {"a.fkmod", "b.fkmod"},
        {"--help", "a.fkmod"},
        {"a.fkmod", "--version"},
        {"--help", "--version"},
    };
    for (const auto& arguments : refused) {
        const Invocation invocation = parse(arguments);
        const auto* exit = std::get_if<PrintAndExit>(&invocation);
        // ASSERT keeps exit from being dereferenced when the window would have opened instead.
        ASSERT_NE(exit, nullptr) << arguments.front();
        EXPECT_EQ(exit->status, 2);
        EXPECT_EQ(exit->text, "usage: fk-mod-tool [--help | --version | FILE]\n");
    }
}

}  // namespace
}  // namespace fk
