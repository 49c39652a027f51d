/*
 * Tests `canonicalModFile`. It returns the real path of an existing file whose resolved name ends
 * in ".fkmod" in any letter case, following links and "..". Anything else gives nullopt: other
 * extensions, a bare name "fkmod", a missing file, or a link to a non-mod file.
 */
#include "core/files/mod_file_name.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

TEST(CanonicalModFile, NamesExistingModFilesByTheirRealPath) {
    TempFolder folder;
    // The temp folder may itself sit behind a link, so expected paths start from its canonical
    // form.
    const std::string real = fs::canonical(folder.path()).native();
    writeFile(folder / "tiny.fkmod", "mod");
    writeFile(folder / "LOUD.FKMOD", "mod");
    writeFile(folder / "notes.txt", "text");
    writeFile(folder / "fkmod", "no extension");
    fs::create_directory(folder / "sub");
    fs::create_symlink(folder / "tiny.fkmod", folder / "link.fkmod");
    // This link has a .fkmod name but points to notes.txt. Its expected nullopt shows the
    // extension is checked on the resolved target, not on the name that was passed in.
    fs::create_symlink(folder / "notes.txt", folder / "disguised.fkmod");
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {folder / "tiny.fkmod", real + "/tiny.fkmod"},
        {folder / "LOUD.FKMOD", real + "/LOUD.FKMOD"},
        {folder / "link.fkmod", real + "/tiny.fkmod"},
        {folder / "sub/../tiny.fkmod", real + "/tiny.fkmod"},
        {"/proc/self/root" + (folder / "tiny.fkmod"), real + "/tiny.fkmod"},
        {folder / "notes.txt", std::nullopt},
        {folder / "disguised.fkmod", std::nullopt},
        {folder / "fkmod", std::nullopt},
        {folder / "missing.fkmod", std::nullopt},
    };
    for (const auto& [path, named] : cases) {
        EXPECT_EQ(canonicalModFile(path), named) << path;
    }
}

}  // namespace
}  // namespace fk
