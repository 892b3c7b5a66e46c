#pragma once

#include <string>

namespace bw::platform {

// What this desktop tells of itself where a phone gives its device information. Every answer is "" when
// the system does not say.
class DeviceInfo {
public:
    // The machine's id (/etc/machine-id), stable across runs.
    static std::string UniqueIdentifier();
    // The host name.
    static std::string Name();
    // The product name the firmware reports.
    static std::string Model();
    // The kernel's name and release, e.g. "Linux 6.1.0".
    static std::string OperatingSystem();
    // The English name of the environment locale's language, e.g. "English".
    static std::string SystemLanguage();
};

}  // namespace bw::platform
