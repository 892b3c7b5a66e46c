#pragma once

#include <cstdint>

namespace bw {

// What a finished research does in its location.
class IResearchEntityController {
public:
    virtual ~IResearchEntityController() = default;

    // Saves the research and applies it; the first location to finish an ended timer does.
    virtual void Apply() = 0;
    virtual void UpgradeModule() = 0;
    // Brings the research's modules up to a saved level.
    virtual void UpgradeModule(int32_t level) = 0;
};

}  // namespace bw
