#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bw::platform {

// The device's local-notification plug-in. The desktop shows no notifications: the stand-in records what
// it is asked, in memory (Calls, Pending) and, when it has a file, as one JSON line per call appended to
// that file (in the data folder), so that a run can be checked afterwards. The device keeps one
// notification per id; a new one of the same id replaces it. Main thread only.
class LocalNotificationPlugin {
public:
    // What started the application, as a launch from a notification would tell it.
    struct LaunchExtras {
        bool fromNotification = false;
        std::string key;
        std::string notificationTime;
    };

    struct Notification {
        int32_t id = 0;
        int64_t delayMilliseconds = 0;
        std::string title;
        std::string message;
        int32_t smallIcon = 0;
        std::string bigIconBase64;
        std::string ticker;
        bool sound = false;
        bool vibrate = false;
        std::string key;
        std::string mainActivity;
    };

    // Records in memory only.
    LocalNotificationPlugin() = default;
    // Also appends every call to `file`; a file that cannot be written is logged once and no longer tried.
    explicit LocalNotificationPlugin(std::filesystem::path file) : file(std::move(file)) {}

    void SendNotification(const std::string& managerClass, const Notification& notification);
    void CancelNotification(const std::string& managerClass, int32_t id);
    void ClearAll(const std::string& managerClass);
    // The desktop lets the game notify.
    bool IsDeviceNotificationEnabled() const { return true; }

    const LaunchExtras& Launch() const { return launch; }
    void SetLaunch(LaunchExtras value) { launch = std::move(value); }

    // Every call in order, each a JSON object with its method and arguments.
    const std::vector<nlohmann::json>& Calls() const { return calls; }
    // The notifications the device holds now, by id.
    const std::map<int32_t, Notification>& Pending() const { return pending; }

private:
    void Record(nlohmann::json call);

    std::filesystem::path file;
    bool fileFailed = false;
    LaunchExtras launch;
    std::vector<nlohmann::json> calls;
    std::map<int32_t, Notification> pending;
};

}  // namespace bw::platform
