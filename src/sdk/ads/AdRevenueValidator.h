#pragma once

#include <functional>
#include <string>

namespace bw {

// Drops the paid events of the first network's own ads that some old devices report with a wrong value.
class AdRevenueValidator {
public:
    struct Device {
        std::string model;
        // The platform's API level; 0 when it could not be read.
        int apiLevel = 0;
    };
    using DeviceSource = std::function<Device()>;

    // True when revenue < 0.05, the device model is empty, the API level is above 26 or the network is not
    // "admob-admob"; otherwise false for a model that names "huawei" or "unknown" (in any case).
    static bool IsValid(double revenue, const std::string& network);
    // Where the device facts come from; they are read once and kept until the source changes. Without a
    // source the device has no model (a desktop), so every event passes.
    static void SetDeviceSource(DeviceSource source);
};

}  // namespace bw
