/*
 * Judges whether a paid event's revenue is believable, using device facts that are fetched on
 * first need and then kept in one shared static.
 */
#include "sdk/ads/AdRevenueValidator.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace bw {
namespace {

struct DeviceFacts {
    AdRevenueValidator::DeviceSource source;
    std::optional<AdRevenueValidator::Device> read;
};

DeviceFacts& Facts() {
    static DeviceFacts facts;
    return facts;
}

const AdRevenueValidator::Device& CurrentDevice() {
    DeviceFacts& facts = Facts();
    // A source that throws leaves this empty, so the next call asks it again.
    if (!facts.read) facts.read = facts.source ? facts.source() : AdRevenueValidator::Device{};
    return *facts.read;
}

}  // namespace

void AdRevenueValidator::SetDeviceSource(DeviceSource source) {
    Facts() = {std::move(source), std::nullopt};
}

bool AdRevenueValidator::IsValid(double revenue, const std::string& network) {
    // Small amounts pass before the device is read; exactly 0.05 goes on to the checks. From
    // there, "HUAWEI X" at level 26 with "admob-admob" is refused, and at level 27 it passes.
    if (revenue < 0.05) return true;
    const Device& device = CurrentDevice();
    if (device.model.empty() || device.apiLevel > 26 || network != "admob-admob") return true;
    std::string model = device.model;
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return model.find("huawei") == std::string::npos && model.find("unknown") == std::string::npos;
}

}  // namespace bw
