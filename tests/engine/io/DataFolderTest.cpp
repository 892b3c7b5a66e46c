/*
 * Checks which folder DataFolder::Resolve picks for saves while HOME and XDG_DATA_HOME are swapped
 * for the length of a scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/DataFolder.h"

using bw::engine::DataFolder;

namespace {

// Sets or clears an environment variable for one scope, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied at once, because a later setenv or unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) previous = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive the scope, as a literal does.
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(DataFolder, ResolvesCommandLineThenXdgThenHome) {
    // The command line path is taken as it stands, while the other two sources get the game's name
    // appended.
    const struct {
        const char* name;
        std::optional<std::filesystem::path> commandLine;
        const char* xdg;
        std::filesystem::path expected;
    } cases[] = {
        {"command line wins", "/srv/saves", "/xdg", "/srv/saves"},
        {"XDG_DATA_HOME", std::nullopt, "/xdg", "/xdg/somegame"},
        {"unset", std::nullopt, nullptr, "/home/player/.local/share/somegame"},
        {"empty", std::nullopt, "", "/home/player/.local/share/somegame"},
        {"relative is ignored", std::nullopt, "relative/dir", "/home/player/.local/share/somegame"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        // Null unsets the variable, which keeps the unset row distinct from the empty one.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::Resolve(c.commandLine, "somegame"), c.expected) << c.name;
    }
}
