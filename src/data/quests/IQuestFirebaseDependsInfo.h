#pragma once

#include <cstdint>
#include <string>

namespace bw {

// A remote-configuration condition under which a quest stays in its chain: the key's integer value.
class IQuestFirebaseDependsInfo {
public:
    virtual ~IQuestFirebaseDependsInfo() = default;

    virtual const std::string& RemoteKey() const = 0;
    virtual int32_t Value() const = 0;
};

}  // namespace bw
