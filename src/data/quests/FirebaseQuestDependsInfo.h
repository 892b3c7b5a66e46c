#pragma once

#include <cstdint>
#include <string>

#include "data/quests/IQuestFirebaseDependsInfo.h"

namespace bw {

// A quest that stays only while a remote key holds a value: "FirebaseKey;key;value".
class FirebaseQuestDependsInfo final : public IQuestFirebaseDependsInfo {
public:
    static constexpr const char* Key = "FirebaseKey";

    FirebaseQuestDependsInfo(std::string remoteKey, int32_t value)
        : remoteKey(std::move(remoteKey)), value(value) {}

    const std::string& RemoteKey() const override { return remoteKey; }
    int32_t Value() const override { return value; }

    static void Register();

private:
    std::string remoteKey;
    int32_t value;
};

}  // namespace bw
