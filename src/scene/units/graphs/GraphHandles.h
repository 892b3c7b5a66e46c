#pragma once

#include <map>
#include <memory>

#include "engine/graph/ObjectRef.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/IReflected.h"
#include "scene/units/graphs/GraphArgument.h"

namespace bw {

// What the graphs hold of an object of the game that is no scene object (a running job, a battle): it
// lives while its keeper holds the object and reads as destroyed afterwards, so a graph that kept it in a
// variable never reaches an object that is gone.
class GraphHandle final : public engine::IReflected {
public:
    engine::ObjectRef Ref() { return engine::ObjectRef::Held(*this, life.Ref()); }

private:
    engine::Lifetime life;
};

// The handles of the objects one bridge passes to the graphs, one per object, from its first raise until
// the bridge lets the object go or ends itself.
class GraphHandles {
public:
    template <class T>
    HeldRef<T> Hold(const T& target) {
        std::unique_ptr<GraphHandle>& handle = handles[&target];
        if (!handle) handle = std::make_unique<GraphHandle>();
        return {handle->Ref()};
    }
    // The graphs' references to `target` read as destroyed from now on.
    void Release(const void* target) { handles.erase(target); }

private:
    std::map<const void*, std::unique_ptr<GraphHandle>> handles;
};

}  // namespace bw
