// A chosen path grants the file it named when it was chosen, never what a link there names
// later: nothing outside the chosen file is read, written or created.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "bridge_fixture.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

// Exchanges two names again and again, as another program could, for as long as it lives.
class Swapper {
  public:
    Swapper(std::string first, std::string second)
        : thread_([this, first = std::move(first), second = std::move(second)] {
              while (!done_) {
                  ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE);
              }
          }) {}
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;
    ~Swapper() {
        done_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

class ChosenLinksTest : public BridgeOperationsTest {
  protected:
    void choose(const std::string& path) {
        dialogs.saves.push_back(path);
        ASSERT_EQ(pickSave(), "ok: " + quoted(path));
    }

    TempFolder outside;
};

// The link names a file that does not exist, such as a program started with the desktop.
TEST_F(ChosenLinksTest, DanglingLinkOnTheListWritesNothingOutside) {
    const std::string mod = folder / "mod.fkmod", planted = outside / "autostart.desktop";
    struct Case {
        const char* name;
        std::function<void()> beforeChoice, afterChoice;
    };
    const auto plant = [&] { fs::create_symlink(planted, mod); };
    const auto replaceByLink = [&] {
        fs::remove(mod);
        plant();
    };
    const Case cases[] = {
        {"the user chose the link", plant, [] {}},
        {"a new name became the link", [] {}, plant},
        {"the chosen file became the link", [&] { writeFile(mod, "chosen"); }, replaceByLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.beforeChoice();
        choose(mod);
        c.afterChoice();
        EXPECT_EQ(write(mod, "[Desktop Entry]"),
                  "path not allowed on the configured scope: " + mod);
        EXPECT_TRUE(namesIn(outside.path()).empty());
        EXPECT_TRUE(fs::is_symlink(mod));
        fs::remove(mod);
    }
}

// Another program swaps the chosen file with a link to a file nobody chose, again and again,
// while the page reads and saves: every answer concerns the chosen file or refuses.
TEST_F(ChosenLinksTest, SwappedLinkNeverLetsAReadOrWriteReachAnotherFile) {
    const std::string mod = folder / "mod.fkmod", secret = outside / "secret";
    struct Case {
        const char* name;
        bool hardLinked;  // written in place rather than replaced by a rename
    };
    for (const Case c : {Case{"replaced by a rename", false}, Case{"written in place", true}}) {
        SCOPED_TRACE(c.name);
        writeFile(mod, "chosen");
        writeFile(secret, "secret");
        if (c.hardLinked) fs::create_hard_link(mod, folder / "second-name.fkmod");
        fs::create_symlink(secret, folder / "decoy.fkmod");
        choose(mod);
        std::optional<Swapper> swapper(std::in_place, mod, folder / "decoy.fkmod");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        const std::string refused = "path not allowed on the configured scope: " + mod;
        int saved = 0;
        while (std::chrono::steady_clock::now() < end) {
            const std::string written = write(mod, "saved " + std::to_string(saved));
            if (written == "ok: null") ++saved;
            EXPECT_TRUE(written == "ok: null" || written == refused) << written;
            const std::string text = read(mod);
            EXPECT_TRUE(text.starts_with("ok: \"saved ") || text.starts_with("ok: \"chosen") ||
                        text == refused)
                << text;
        }
        swapper.reset();
        EXPECT_EQ(readFile(secret), "secret");
        EXPECT_GT(saved, 0);
        for (const std::string& name : namesIn(folder.path())) fs::remove(folder / name);
    }
}

}  // namespace
}  // namespace fk
