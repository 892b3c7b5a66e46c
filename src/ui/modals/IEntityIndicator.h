#pragma once

namespace bw {

// The indicator over the scene of a quest's entity, made for the quest entity's record by the couple
// factory the UI scope registers; the indicator kinds pair themselves with their records.
class IEntityIndicator {
public:
    virtual ~IEntityIndicator() = default;

    // Points the player at where the quest is done.
    virtual void Show() = 0;
};

}  // namespace bw
