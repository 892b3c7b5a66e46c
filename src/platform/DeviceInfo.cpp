/*
 * Answers questions about the machine from SDL, ICU, POSIX calls and a few Linux system files,
 * keeping no state of its own. The file readers turn a missing file into an empty text, which the
 * text answers pass on and the frequency turns into 0.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>

#include <SDL.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace bw::platform {
namespace {

// A file that cannot be opened leaves the line empty, so no separate check is needed.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// The value of the first line of /proc/cpuinfo that names `key` ("model name : ..."); the file is
// read no further than a few pages.
std::string CpuInfoValue(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    for (int lines = 0; lines < 256 && std::getline(file, line); ++lines) {
        // This is a prefix match, so a key must be long enough to be unique: "model" would also
        // match "model name".
        if (!line.starts_with(key)) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Skips the padding after the colon: "cpu MHz : 2399.998" gives "2399.998". A key without
        // a value gives "" and ends the search.
        const size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace

std::string DeviceInfo::ProcessorType() {
    return CpuInfoValue("model name");
}

int DeviceInfo::ProcessorCount() {
    return SDL_GetCPUCount();
}

int DeviceInfo::ProcessorFrequency() {
    const std::string mhz = CpuInfoValue("cpu MHz");
    double value = 0;
    // Parses without regard to the locale's decimal sign and without throwing; on an empty or
    // unreadable text the value stays 0. "2399.998" is rounded to 2400.
    std::from_chars(mhz.data(), mhz.data() + mhz.size(), value);
    return static_cast<int>(std::lround(value));
}

int DeviceInfo::SystemMemorySize() {
    return SDL_GetSystemRAM();
}

std::string DeviceInfo::PlatformName() {
    return SDL_GetPlatform();
}

std::string DeviceInfo::UniqueIdentifier() {
    return FirstLine("/etc/machine-id");
}

std::string DeviceInfo::Name() {
    std::array<char, 256> name{};
    // The last byte is held back and stays zero, so the name is terminated even if it was cut to
    // fit.
    if (gethostname(name.data(), name.size() - 1) != 0) return "";
    return name.data();
}

std::string DeviceInfo::Model() {
    return FirstLine("/sys/devices/virtual/dmi/id/product_name");
}

std::string DeviceInfo::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "";
    return std::string(system.sysname) + " " + system.release;
}

std::string DeviceInfo::SystemLanguage() {
    icu::UnicodeString name;
    // Asking for the name in English keeps the answer independent of the user's language: a German
    // locale gives "German", not "Deutsch".
    icu::Locale::getDefault().getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    return text;
}

}  // namespace bw::platform
