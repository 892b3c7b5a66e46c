#pragma once

#include <functional>
#include <string>

namespace bw::engine {

// The file a reference is read from or written to: it knows the paths of the objects and assets the file
// can point at. Implemented by the template and scene loaders and by the asset database.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;
    // Loading: runs `bind` once every object of the file exists, so that references may point forward.
    // `bind` returns false when `path` names nothing; the resolver then reports `field` and `path`.
    virtual void Defer(std::string field, std::string path, std::function<bool()> bind) = 0;
};

}  // namespace bw::engine
