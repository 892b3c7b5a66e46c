#include "platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace bw::platform {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    return FirstLine("/etc/machine-id");
}

std::string DeviceInfo::Name() {
    std::array<char, 256> name{};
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
    icu::Locale::getDefault().getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    return text;
}

}  // namespace bw::platform
