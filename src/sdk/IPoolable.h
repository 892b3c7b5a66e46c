#pragma once

namespace bw::FastPool {

// An object a PoolManager lends out: it chains the free objects through NextInactiveObject and is reset
// when it comes back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual IPoolable* NextInactiveObject() const = 0;
    virtual void SetNextInactiveObject(IPoolable* next) = 0;
    virtual void ResetStateObject() = 0;
};

}  // namespace bw::FastPool
