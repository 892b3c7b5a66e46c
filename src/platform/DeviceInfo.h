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
    // The processor's model name, its logical processor count and its frequency in MHz (0 when unknown).
    static std::string ProcessorType();
    static int ProcessorCount();
    static int ProcessorFrequency();
    // The system memory in MB; the graphics memory in MB, which the desktop does not report (0).
    static int SystemMemorySize();
    static int GraphicsMemorySize() { return 0; }
    // The platform's name, e.g. "Linux".
    static std::string PlatformName();
};

}  // namespace bw::platform
