#pragma once

namespace bw::engine {

class Collider;

// A component told when a collider of its object enters or leaves a trigger, or another collider enters
// or leaves a trigger of its object; `other` is the collider on the other object. Components receive it
// whether enabled or not, in the order they sit on their object.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace bw::engine
