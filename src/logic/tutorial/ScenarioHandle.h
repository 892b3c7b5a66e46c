#pragma once

#include <string>

namespace bw {

// One running tutorial lesson. Handles compare by identity: two handles of one lesson are two entries.
class ScenarioHandle {
public:
    explicit ScenarioHandle(std::string name) : name(std::move(name)) {}
    ScenarioHandle(const ScenarioHandle&) = delete;
    ScenarioHandle& operator=(const ScenarioHandle&) = delete;

    const std::string& Name() const { return name; }

private:
    std::string name;
};

}  // namespace bw
