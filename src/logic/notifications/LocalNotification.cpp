/*
 * Turns the game's notification requests into calls on the platform plug-in. Sending folds the id
 * into the device's range, converts the delay to milliseconds and encodes the icon as text, then
 * hands everything over as one argument list. Clearing goes straight through to the plug-in. What
 * the plug-in knows of the launch is read back as text and parsed here.
 */
#include "logic/notifications/LocalNotification.h"

#include <charconv>
#include <limits>

#include "engine/log/Log.h"

namespace bw {
namespace {

std::string Base64(const std::string& bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Three bytes become four characters of six bits each, and a short last group is filled up
    // with '='. The single byte "M" (77) gives the indices 19 and 16 and two pads: "TQ==". The
    // casts to uint8_t matter: where char is signed, a byte from 0x80 up would otherwise set the
    // higher bits of the block too.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        uint32_t block = static_cast<uint8_t>(bytes[i]) << 16;
        if (left > 1) block |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) block |= static_cast<uint8_t>(bytes[i + 2]);
        text += Alphabet[(block >> 18) & 63];
        text += Alphabet[(block >> 12) & 63];
        text += left > 1 ? Alphabet[(block >> 6) & 63] : '=';
        text += left > 2 ? Alphabet[block & 63] : '=';
    }
    return text;
}

// Seconds as milliseconds, held at the bounds of the plug-in's 64-bit integer.
int64_t Milliseconds(int64_t seconds) {
    // Compared before multiplying, because overflow of a signed integer is undefined.
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / 1000;
    if (seconds > Limit) return std::numeric_limits<int64_t>::max();
    if (seconds < -Limit) return std::numeric_limits<int64_t>::min();
    return seconds * 1000;
}

}  // namespace

int32_t LocalNotification::DeviceId(int32_t id) {
    // The remainder takes the sign of the id: -1 leaves -1 and becomes 31, while 33 becomes 1. Ids
    // that lie 32 apart therefore share one device id.
    const int32_t rest = id % DeviceIds;
    return rest < 0 ? rest + DeviceIds : rest;
}

int32_t LocalNotification::SendNotification(int32_t id, int64_t delayInSec, const std::string& title,
                                            const std::string& message, AndroidSmallIcon smallIcon,
                                            const std::string& bigIconPng, const std::string& key, bool sound,
                                            bool vibrate) {
    const int32_t deviceId = DeviceId(id);
    plugin.SendNotification(ManagerClassName, {deviceId, Milliseconds(delayInSec), title, message,
                                               static_cast<int32_t>(smallIcon), Base64(bigIconPng), message,
                                               sound, vibrate, key, MainActivityClassName});
    engine::Log::Info("Send android notification " + std::to_string(deviceId));
    return deviceId;
}

void LocalNotification::CancelNotification(int32_t id) {
    plugin.CancelNotification(ManagerClassName, id);
}

void LocalNotification::CancelAllNotifications() {
    for (int32_t id = 0; id < DeviceIds; ++id) CancelNotification(id);
}

void LocalNotification::ClearAllNotifications() {
    plugin.ClearAll(ManagerClassName);
}

int64_t LocalNotification::GetLaunchNotificationTime() const {
    const std::string& text = plugin.Launch().notificationTime;
    int64_t time = 0;
    // The number must fill the whole text: "12x" stops before the end and gives 0, and so does a
    // value beyond 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    return error == std::errc() && end == text.data() + text.size() ? time : 0;
}

}  // namespace bw
