#pragma once

#include "engine/reflect/IReflected.h"

namespace bw::engine {

class Animator;
struct AnimatorState;

// Code attached to states of a controller asset (registered kinds, stored with "$type"), told when an
// animator enters and leaves the state. One instance serves every animator of the controller, so a
// behaviour keeps no state of its own per animator.
class StateBehaviour : public IReflected {
public:
    virtual void OnStateEnter(Animator&, const AnimatorState&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorState&, int /*layer*/) {}
};

}  // namespace bw::engine
