#pragma once

#include "data/economy/Bonus.h"
#include "engine/di/IDisposable.h"

namespace bw {

// The live effect of one active bonus in one location; disposing it undoes the effect.
class IBonusController : public engine::IDisposable {
public:
    virtual const Bonus& Info() const = 0;
};

// Whether the bonus was granted in this location during this run (`IsNew`) or was already saved.
struct BonusStartInfo {
    bool IsNew = false;
};

}  // namespace bw
