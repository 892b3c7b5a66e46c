/*
 * Settles where data is kept: Resolve picks a folder from its arguments and the environment
 * without touching the disk, and Use stores the folder that Current returns.
 */
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace bw::engine {
namespace {

std::filesystem::path HomeFolder() {
    // HOME wins over the account's entry in the user database; with neither, the working folder
    // serves.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

std::filesystem::path& CurrentFolder() {
    // Built on the first call, so static initialisers can use it.
    static std::filesystem::path folder = ".";
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& commandLine,
                                          std::string_view name) {
    if (commandLine && !commandLine->empty()) return *commandLine;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        const std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / name;
    }
    return HomeFolder() / ".local" / "share" / name;
}

const std::filesystem::path& DataFolder::Current() {
    return CurrentFolder();
}

void DataFolder::Use(std::filesystem::path folder) {
    CurrentFolder() = std::move(folder);
}

}  // namespace bw::engine
