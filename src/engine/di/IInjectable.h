#pragma once

namespace bw::engine {

class Container;

// An object that receives its services from a scope after it was made: components of scene objects,
// objects created outside the container, services whose dependencies form a cycle.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

}  // namespace bw::engine
