#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/IReflected.h"

namespace bw::engine {
class AnimationClip;
}

namespace bw {

class IAction;

// Chooses the clip for a running action. Resolvers form trees configured with the scene: conditions gate,
// lists try their entries in order, and the first leaf that yields a clip wins and reports itself, so the
// winner's parent chain names every condition that let it through.
class IAnimationResolver : public engine::IReflected {
public:
    IAnimationResolver* Parent() const { return parent; }
    void SetParent(IAnimationResolver* value) { parent = value; }

    // Both outs are written: the clip and the winning leaf, or nothing.
    virtual bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                            const IAnimationResolver*& winner) const = 0;
    // The child resolvers; empty for a leaf.
    virtual std::vector<IAnimationResolver*> Children() const { return {}; }
    virtual std::string ToString() const = 0;

private:
    IAnimationResolver* parent = nullptr;
};

}  // namespace bw
