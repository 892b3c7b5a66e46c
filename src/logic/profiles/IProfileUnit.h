#pragma once

#include "data/profiles/IntentId.h"
#include "data/units/UnitsGroup.h"

namespace bw {

// What profiles need of a unit: its group. The unit controller implements it.
class IProfileUnit {
public:
    virtual ~IProfileUnit() = default;
    virtual const UnitsGroup* Group() const = 0;
};

// Takes a unit's wish of an intent; the intents controller implements it (a pending wish is kept once).
class IIntentWisher {
public:
    virtual ~IIntentWisher() = default;
    virtual void Wish(const IProfileUnit& unit, const IntentId* intent) = 0;
};

}  // namespace bw
