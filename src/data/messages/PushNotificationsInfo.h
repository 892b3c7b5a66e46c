#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

enum class PushNotificationType : int32_t { None = 0, MoneyBox = 1, RemindersInDay = 2, Building = 3 };

// One kind of local notification: its channel (the plug-in's key) and its text keys.
class PushData {
public:
    PushNotificationType PushType() const { return pushType; }
    const std::string& ChannelId() const { return channelId; }
    const std::string& LocalizeTitleKey() const { return localizeTitleKey; }
    const std::string& LocalizeBodyKey() const { return localizeBodyKey; }

    void Fields(engine::FieldVisitor& v) {
        v("pushType", pushType);
        v("channelId", channelId);
        v("localizeTitleKey", localizeTitleKey);
        v("localizeBodyKey", localizeBodyKey);
    }

private:
    PushNotificationType pushType = PushNotificationType::None;
    std::string channelId;
    std::string localizeTitleKey;
    std::string localizeBodyKey;
};

// The settings of every location's local notifications: the kinds, the large icon (a PNG file below the
// content folder; none when empty), the least construction time worth a notification and whether the next
// focus loss is a test that schedules nothing.
class PushNotificationsInfo final : public engine::Asset {
public:
    const std::vector<PushData>& PushDatas() const { return pushDatas; }
    const std::string& LargeIcon() const { return largeIcon; }
    int64_t MinimumConstructionTime() const { return minimumConstructionTime; }
    bool IsTestNotification() const { return isTestNotification; }
    // The first kind of that type; none when there is none.
    const PushData* Find(PushNotificationType type) const;

    void Fields(engine::FieldVisitor& v) override {
        v("pushDatas", pushDatas);
        v("largeIcon", largeIcon);
        v("minimumConstructionTime", minimumConstructionTime);
        v("isTestNotification", isTestNotification);
    }

private:
    std::vector<PushData> pushDatas;
    std::string largeIcon;
    int64_t minimumConstructionTime = 180;
    bool isTestNotification = false;
};

}  // namespace bw
