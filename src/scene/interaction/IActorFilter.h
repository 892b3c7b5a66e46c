#pragma once

#include <string>
#include <vector>

#include "engine/reflect/IReflected.h"

namespace bw {

class IActorView;

// Says which actors may take an activity. Filters form trees configured with the scene; the activity's
// injection walks a filter's children.
class IActorFilter : public engine::IReflected {
public:
    virtual bool IsSatisfied(IActorView& actor) const = 0;
    // The child filters; empty for a leaf.
    virtual std::vector<IActorFilter*> Children() const { return {}; }
    virtual std::string ToString() const = 0;
};

}  // namespace bw
