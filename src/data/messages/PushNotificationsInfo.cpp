/*
 * Looks up a notification kind by linear search, returning a pointer into pushDatas that lasts
 * only while that vector is unchanged.
 */
#include "data/messages/PushNotificationsInfo.h"

#include <algorithm>

namespace bw {

const PushData* PushNotificationsInfo::Find(PushNotificationType type) const {
    const auto found = std::find_if(pushDatas.begin(), pushDatas.end(),
                                    [type](const PushData& data) { return data.PushType() == type; });
    return found != pushDatas.end() ? &*found : nullptr;
}

}  // namespace bw
