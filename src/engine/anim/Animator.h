#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBindings.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// Plays a controller on its object: parameters looked up by hashed name, one state per layer advancing
// by the frame's time, the transitions whose conditions and exit times hold, the state clips' values
// written into the object and its children (layers above 0 blended by their weights) and the clips'
// events calling methods of the object's components by name. Advanced by the drawn world after the
// components' Update, on scaled time unless `unscaledTime`. Disabling resets it to its default states and
// parameter values, unless `keepStateOnDisable`. Names that lead nowhere are logged once, not thrown.
class Animator final : public Component {
public:
    bool keepStateOnDisable = false;
    bool unscaledTime = false;
    float speed = 1;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& RuntimeController() const {
        return controller.Shared();
    }
    // A new controller starts over from its defaults; an override table over the controller already
    // running keeps the states and parameters.
    void SetRuntimeController(std::shared_ptr<RuntimeAnimatorController> value);

    bool HasParameter(int hash) const;
    bool GetBool(int hash) const;
    void SetBool(int hash, bool value);
    int GetInteger(int hash) const;
    void SetInteger(int hash, int value);
    float GetFloat(int hash) const;
    void SetFloat(int hash, float value);
    // Moves the float towards `value`, reaching it in about `dampTime` seconds, by one step of
    // `deltaTime`.
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

    int LayerCount() const { return static_cast<int>(layers.size()); }
    // -1 when no layer has the name.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    const AnimatorState* CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // Time in the current state over its clip's length (past 1 once a clip has run through).
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // The clip the current state plays, overrides applied.
    const AnimationClip* CurrentClip(int layer = 0) const;
    // Jumps to a state at once, at a normalized time.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Puts back what the clips changed, as it was before they first changed it.
    void WriteDefaultValues();

    // One step of `delta` seconds: parameters, transitions, clip values, then events.
    void Step(double delta);

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        int hash;
        AnimatorParameterKind kind;
        double value;
        double velocity;
    };
    struct LayerRun {
        int state = -1;
        double time = 0;
        int next = -1;
        double nextTime = 0;
        double fade = 0;
        double fadeDuration = 0;
        float weight = 1;
    };
    struct Fired {
        const AnimationClip* clip;
        const AnimationClip::Event* event;
    };

    const AnimatorController* Machine() const;
    bool EnsureBuilt();
    void Build(bool keepValues);
    Parameter* Find(int hash);
    const Parameter* Find(int hash) const;
    void ReportMissing(int hash, std::string_view what) const;
    double StateSpeed(const AnimatorState& state) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    double Normalized(const AnimatorState& state, double time) const;
    bool Holds(const AnimatorTransition& transition, const AnimatorState& from, double before,
               double after) const;
    void Take(int layer, const AnimatorTransition& transition);
    const AnimatorState* StateAt(int layer, int state) const;
    void Enter(int layer, int state, double time);
    void Exit(int layer, int state);
    void Advance(const AnimatorState& state, double& time, double delta);
    void Sample(int layer);
    void Dispatch();

    AssetRef<RuntimeAnimatorController> controller;
    std::vector<Parameter> parameters;
    std::vector<LayerRun> layers;
    bool built = false;
    uint64_t resolvedVersion = 0;
    ClipBindings bindings;
    std::vector<Fired> fired;
    mutable std::vector<int> reported;
    Subscription listed;
};

}  // namespace bw::engine
