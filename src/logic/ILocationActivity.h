#pragma once

namespace bw {

// Whether a location is the one shown now; what acts only for the shown location asks it.
class ILocationActivity {
public:
    virtual ~ILocationActivity() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace bw
