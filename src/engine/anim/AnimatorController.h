#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/assets/AssetRef.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

enum class AnimatorParameterKind { Bool, Int, Float, Trigger };

struct AnimatorParameterInfo {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    double defaultValue = 0;
    int hash = 0;
    void Fields(FieldVisitor& v);
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    double threshold = 0;
    int hash = 0;
    void Fields(FieldVisitor& v);
};

// A way out of a state (or of any state): taken once all its conditions hold and, with an exit time,
// when the state's normalized time passes it (below 1: in every loop; from 1 on: once). A duration
// above 0 fades from the old state's clip into the new one's over that many seconds.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    int toIndex = -1;
    void Fields(FieldVisitor& v);
};

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1;
    // A float parameter that multiplies the speed; empty for none.
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    int speedHash = 0;
    void Fields(FieldVisitor& v);
};

// A layer's states; its weight is the starting weight (layer 0 always counts fully).
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int defaultIndex = 0;
    void Fields(FieldVisitor& v);
};

// The state machine of animators, from JSON under content/: parameters by name, and layers of states
// with clips and the transitions between them. Names that lead nowhere (a default state, a transition's
// target, a condition's or speed's parameter) are logged with the asset and the name once loaded; such
// a transition is dropped, an unknown default state falls back to the first.
class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<AnimatorParameterInfo> parameters;
    std::vector<AnimatorLayer> layers;

    const AnimatorController* Controller() const override { return this; }
    const AnimationClip* Resolve(const AnimationClip* clip) const override { return clip; }

    const AnimatorParameterInfo* FindParameter(int hash) const;
    // Checks and links names; loading calls it, and so must code that builds a controller.
    void Link();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override { Link(); }
};

}  // namespace bw::engine
