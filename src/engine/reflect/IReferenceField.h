#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/IReferenceResolver.h"

namespace bw::engine {

// A member that points at another object (a scene object, a component, an asset) and is stored as the
// target's path. Weak handles and asset references implement it for their own kind of target.
class IReferenceField {
public:
    virtual ~IReferenceField() = default;
    // The stored path of the current target; nullopt when there is none. Both calls throw FieldError (with
    // an empty field) when the target cannot be stored in or found from this resolver.
    virtual std::optional<std::string> SavePath(IReferenceResolver* resolver) const = 0;
    virtual void Reset() = 0;
    // The binding that points the member at `path` once the whole file exists (see Defer).
    virtual std::function<bool()> Bind(IReferenceResolver& resolver, std::string path) = 0;
};

}  // namespace bw::engine
