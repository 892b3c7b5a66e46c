/*
 * Runs the layered states of a controller, applies their clips to the object and calls methods for
 * the clips' events. Step drives a frame: the layers advance, finish a fade or take a transition,
 * then they are sampled, and last Dispatch sends the events that Advance gathered. Setters write
 * parameter values, which Holds reads when a step looks for a transition. EnsureBuilt creates the
 * run state on demand; a change of machine discards it, and so does disabling unless the state is
 * kept. Behaviours are called in the middle of this and may call back into the animator.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/DrawnWorld.h"

namespace bw::engine {
namespace {

// The names hashed so far, so that a log line about a hash can name it.
std::mutex namesLock;
// Callers hold namesLock for as long as they use the map.
std::unordered_map<int, std::string>& HashedNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

std::string NameOf(int hash) {
    std::lock_guard lock(namesLock);
    auto found = HashedNames().find(hash);
    return found == HashedNames().end() ? "#" + std::to_string(hash) : found->second;
}

// Whether `mark` lies in (before, after], or is 0 right at the start.
bool Crossed(double before, double after, double mark) {
    // The open start makes a mark on the border of two forward steps count once: 0.5 belongs to
    // the step from 0.4 to 0.5, not to the one from 0.5 to 0.6. A mark at 0 has no earlier step,
    // hence the extra case.
    return (before < mark || (before == 0 && mark == 0)) && mark <= after;
}

// The two times are running times that keep growing over the loops, not wrapped clip times.
// Playing backward or standing still gathers nothing.
void Collect(const AnimationClip& clip, double before, double after,
             std::vector<const AnimationClip::Event*>& out) {
    if (clip.events.empty() || !(after > before)) return;
    const double length = clip.length;
    if (!clip.loop || !(length > 0)) {
        const double a = std::min(before, length);
        const double b = std::min(after, length);
        // Once a clip that does not loop has ended, both bounds are clamped to its length and
        // nothing more fires. The exception lets a clip of length 0 fire its events at time 0 on
        // its first step, while before is still 0.
        if (!(b > a) && !(a == 0 && b == 0 && before == 0)) return;
        for (const auto& event : clip.events) {
            if (Crossed(a, b, event.time)) out.push_back(&event);
        }
        return;
    }
    // A frame longer than many loops fires each event a few times at most.
    constexpr double MaxLoops = 16;
    // The events of each loop are placed on the running time. At length 2, a step from 1.9 to 2.6
    // covers loops 0 and 1; an event at 0.5 has the marks 0.5 and 2.5, so it fires once, for loop
    // 1.
    const double first = std::floor(before / length);
    const double last = std::min(std::floor(after / length), first + MaxLoops);
    for (double loop = first; loop <= last; ++loop) {
        for (const auto& event : clip.events) {
            if (Crossed(before, after, loop * length + event.time)) out.push_back(&event);
        }
    }
}

}  // namespace

// 32-bit FNV-1a over the bytes, read as unsigned so that the hash does not depend on the
// signedness of char. The name is remembered for log lines; if two names share a hash, the first
// one stays.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    const int result = static_cast<int>(hash);
    std::lock_guard lock(namesLock);
    HashedNames().try_emplace(result, name);
    return result;
}

void Animator::Fields(FieldVisitor& v) {
    v("Controller", controller);
    v("KeepStateOnDisable", keepStateOnDisable);
    v("UnscaledTime", unscaledTime);
    v("Speed", speed);
}

const AnimatorController* Animator::Machine() const {
    return controller ? controller->Controller() : nullptr;
}

void Animator::SetRuntimeController(std::shared_ptr<RuntimeAnimatorController> value) {
    const AnimatorController* before = Machine();
    controller = AssetRef<RuntimeAnimatorController>(std::move(value));
    bindings.ForgetClips();
    resolvedVersion = controller ? controller->Version() : 0;
    // When the new controller leads to the same machine, the running states and parameter values
    // carry on, and only the clips are resolved anew.
    if (built && before && before == Machine()) return;
    built = false;
    if (HasObject() && IsActiveAndEnabled()) EnsureBuilt();
}

bool Animator::EnsureBuilt() {
    if (!built) Build(false);
    return built;
}

void Animator::Build(bool keepValues) {
    const AnimatorController* machine = Machine();
    if (!machine) {
        built = false;
        return;
    }
    if (!keepValues) {
        parameters.clear();
        for (const AnimatorParameterInfo& info : machine->parameters)
            parameters.push_back({info.hash, info.kind, info.defaultValue, 0});
    }
    layers.assign(machine->layers.size(), LayerRun{});
    // Set before the default states are entered: a behaviour that sets a parameter in OnStateEnter
    // comes through EnsureBuilt, which would otherwise start another build inside this one.
    built = true;
    for (size_t i = 0; i < layers.size(); ++i) {
        const AnimatorLayer& layer = machine->layers[i];
        layers[i].weight = layer.weight;
        if (!layer.states.empty()) Enter(static_cast<int>(i), layer.defaultIndex, 0);
    }
}

Animator::Parameter* Animator::Find(int hash) {
    if (!EnsureBuilt()) return nullptr;
    for (Parameter& parameter : parameters) {
        if (parameter.hash == hash) return &parameter;
    }
    ReportMissing(hash, "parameter");
    return nullptr;
}

// This lookup neither builds nor logs, unlike the one for the setters. A null may just mean that
// nothing is built yet, which is why GetFloat then turns to the controller's default.
const Animator::Parameter* Animator::Find(int hash) const {
    for (const Parameter& parameter : parameters) {
        if (parameter.hash == hash) return &parameter;
    }
    return nullptr;
}

void Animator::ReportMissing(int hash, std::string_view what) const {
    // One list serves parameters, states and events. Each hash is logged once per animator, so a
    // call repeated every frame does not flood the log.
    if (std::find(reported.begin(), reported.end(), hash) != reported.end()) return;
    reported.push_back(hash);
    const std::string asset =
        controller && !controller->AssetPath().empty() ? controller->AssetPath() : "its controller";
    Log::Error("No " + std::string(what) + " '" + NameOf(hash) + "' in " + asset,
               HasObject() ? Object().ScenePath() : std::string("Animator"));
}

bool Animator::HasParameter(int hash) const {
    const AnimatorController* machine = Machine();
    return machine && machine->FindParameter(hash);
}

bool Animator::GetBool(int hash) const {
    return GetFloat(hash) != 0;
}

int Animator::GetInteger(int hash) const {
    return static_cast<int>(std::lround(GetFloat(hash)));
}

float Animator::GetFloat(int hash) const {
    if (const Parameter* parameter = Find(hash)) return static_cast<float>(parameter->value);
    const AnimatorController* machine = Machine();
    const AnimatorParameterInfo* info = machine ? machine->FindParameter(hash) : nullptr;
    if (!info) ReportMissing(hash, "parameter");
    return info ? static_cast<float>(info->defaultValue) : 0.0f;
}

void Animator::SetBool(int hash, bool value) {
    if (Parameter* parameter = Find(hash)) parameter->value = value ? 1 : 0;
}

void Animator::SetInteger(int hash, int value) {
    if (Parameter* parameter = Find(hash)) parameter->value = value;
}

void Animator::SetFloat(int hash, float value) {
    if (Parameter* parameter = Find(hash)) {
        parameter->value = value;
        parameter->velocity = 0;
    }
}

// Moves the value one step toward the target and keeps its rate of change in velocity for the next
// call, so it is meant to be called each frame. Without a positive dampTime the value jumps to the
// target; with one, a deltaTime that is not positive changes nothing.
void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    Parameter* parameter = Find(hash);
    if (!parameter) return;
    if (!(dampTime > 0) || !(deltaTime > 0)) {
        if (!(dampTime > 0)) {
            parameter->value = value;
            parameter->velocity = 0;
        }
        return;
    }
    // A critically damped spring: no overshoot, about dampTime to settle.
    const double omega = 2.0 / dampTime;
    // From 0 toward 1 with dampTime 0.5 and deltaTime 0.1, omega is 4, x 0.4, decay about 0.67,
    // change -1 and temp -0.4. The result is 1 - 1.4 * 0.67, about 0.06, and the velocity about
    // 1.07.
    const double x = omega * deltaTime;
    const double decay = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = parameter->value - value;
    const double temp = (parameter->velocity + omega * change) * deltaTime;
    parameter->velocity = (parameter->velocity - omega * temp) * decay;
    double result = value + (change + temp) * decay;
    // Holds when the result lies beyond the target as seen from the old value. It is then pinned
    // to the target and the velocity dropped, so that the next call does not carry it further.
    if ((value - parameter->value > 0) == (result > value)) {
        result = value;
        parameter->velocity = 0;
    }
    parameter->value = result;
}

void Animator::SetTrigger(int hash) {
    if (Parameter* parameter = Find(hash)) parameter->value = 1;
}

void Animator::ResetTrigger(int hash) {
    if (Parameter* parameter = Find(hash)) parameter->value = 0;
}

int Animator::LayerIndex(std::string_view name) const {
    const AnimatorController* machine = Machine();
    if (!machine) return -1;
    for (size_t i = 0; i < machine->layers.size(); ++i) {
        if (machine->layers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Layer 0 counts in full whatever weight is stored for it; an unknown layer weighs 0.
float Animator::LayerWeight(int layer) const {
    if (layer == 0) return 1;
    return layer > 0 && layer < LayerCount() ? layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBuilt();
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("No layer " + std::to_string(layer) + " to weigh",
                   HasObject() ? Object().ScenePath() : "Animator");
        return;
    }
    layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// During a fade this is still the state being left; the incoming one stays in run.next until the
// fade ends.
const AnimatorState* Animator::CurrentState(int layer) const {
    const AnimatorController* machine = Machine();
    if (!built || !machine || layer < 0 || layer >= LayerCount()) return nullptr;
    const LayerRun& run = layers[static_cast<size_t>(layer)];
    return run.state < 0
               ? nullptr
               : &machine->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const AnimatorState* current = CurrentState(layer);
    return current && current->name == state;
}

float Animator::NormalizedTime(int layer) const {
    const AnimatorState* current = CurrentState(layer);
    return current ? static_cast<float>(Normalized(*current, layers[static_cast<size_t>(layer)].time)) : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return CurrentState(layer) && layers[static_cast<size_t>(layer)].next >= 0;
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    const AnimatorState* current = CurrentState(layer);
    return current ? ClipOf(*current) : nullptr;
}

const AnimationClip* Animator::ClipOf(const AnimatorState& state) const {
    return controller ? controller->Resolve(state.clip.Get()) : state.clip.Get();
}

double Animator::StateSpeed(const AnimatorState& state) const {
    double result = state.speed;
    if (state.speedHash != 0) {
        if (const Parameter* parameter = Find(state.speedHash)) result *= parameter->value;
    }
    return result;
}

// Counts clip lengths and is not wrapped: 5 seconds into a clip of 2 seconds is 2.5, looping or
// not.
double Animator::Normalized(const AnimatorState& state, double time) const {
    const AnimationClip* clip = ClipOf(state);
    // A state without a clip lasts a second.
    const double length = clip && clip->length > 0 ? clip->length : 1.0;
    return time / length;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorController* machine = Machine();
    if (!EnsureBuilt() || layer < 0 || layer >= LayerCount()) return;
    const auto& states = machine->layers[static_cast<size_t>(layer)].states;
    auto found =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
    if (found == states.end()) {
        ReportMissing(StringToHash(state), "state");
        return;
    }
    LayerRun& run = layers[static_cast<size_t>(layer)];
    // In a fade both states have been entered, so both are told of their exit before the new one
    // starts.
    if (run.state >= 0) Exit(layer, run.state);
    if (run.next >= 0) Exit(layer, run.next);
    const AnimationClip* clip = ClipOf(*found);
    const double length = clip && clip->length > 0 ? clip->length : 1.0;
    // The start time is set directly, so events before it do not fire: 0.5 on a clip of 4 seconds
    // starts at 2 seconds.
    Enter(layer, static_cast<int>(found - states.begin()), normalizedTime * length);
}

void Animator::WriteDefaultValues() {
    bindings.WriteDefaults();
}

const AnimatorState* Animator::StateAt(int layer, int state) const {
    const AnimatorController* machine = Machine();
    if (!machine || layer < 0 || static_cast<size_t>(layer) >= machine->layers.size()) return nullptr;
    const auto& states = machine->layers[static_cast<size_t>(layer)].states;
    return state >= 0 && static_cast<size_t>(state) < states.size() ? &states[static_cast<size_t>(state)]
                                                                    : nullptr;
}

// Makes the state current at the given time and drops a fade under way. The run is complete before
// the behaviours are called, since they may read the current state or call Play. What one of them
// throws is logged, and the next one still runs.
void Animator::Enter(int layer, int state, double time) {
    // A behaviour may have swapped the controller under way: only states of the one now running count.
    const AnimatorState* found = StateAt(layer, state);
    if (!found || static_cast<size_t>(layer) >= layers.size()) return;
    LayerRun& run = layers[static_cast<size_t>(layer)];
    run.state = state;
    run.time = time;
    run.next = -1;
    const AnimatorState& entered = *found;
    for (const auto& behaviour : entered.behaviours) {
        if (!behaviour) continue;
        try {
            behaviour->OnStateEnter(*this, entered, layer);
        } catch (...) {
            Log::Exception(std::current_exception(), "OnStateEnter " + entered.name);
        }
    }
}

// Only notifies the behaviours; changing the layer's run is left to the caller.
void Animator::Exit(int layer, int state) {
    const AnimatorState* found = StateAt(layer, state);
    if (!found) return;
    const AnimatorState& left = *found;
    for (const auto& behaviour : left.behaviours) {
        if (!behaviour) continue;
        try {
            behaviour->OnStateExit(*this, left, layer);
        } catch (...) {
            Log::Exception(std::current_exception(), "OnStateExit " + left.name);
        }
    }
}

// The exit time counts only in the step that crosses it. If a condition fails in that step, the
// transition has to wait for the next crossing, which comes only on a looping clip with an exit
// time below 1. Without an exit time the conditions alone decide, and an empty list of them holds.
bool Animator::Holds(const AnimatorTransition& transition, const AnimatorState& from, double before,
                     double after) const {
    if (transition.hasExitTime) {
        const double n0 = Normalized(from, before);
        const double n1 = Normalized(from, after);
        const AnimationClip* clip = ClipOf(from);
        // With exit time 0.75 and a step from 2.70 to 2.80 clip lengths on a looping clip,
        // floor(2.80 - 0.75) is 2, so the mark becomes 2.75 and is crossed. A mark of 1 or more
        // stays as it is and is met after that many lengths.
        double mark = transition.exitTime;
        // Below 1 on a looping clip, the exit time comes round in every loop.
        if (mark < 1 && clip && clip->loop) mark += std::max(0.0, std::floor(n1 - mark));
        if (!Crossed(n0, n1, mark)) return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter* parameter = Find(condition.hash);
        // Parameters are set as floats: 0.1f is not above a threshold of 0.1.
        const float value = parameter ? static_cast<float>(parameter->value) : 0.0f;
        const auto threshold = static_cast<float>(condition.threshold);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorCondition::Mode::If:
                holds = value != 0;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = value == 0;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = value > threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = value < threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                holds = value == threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = value != threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Take(int layer, const AnimatorTransition& transition) {
    // The triggers a transition reads are used up by taking it.
    for (const AnimatorCondition& condition : transition.conditions) {
        for (Parameter& parameter : parameters) {
            if (parameter.hash == condition.hash && parameter.kind == AnimatorParameterKind::Trigger)
                parameter.value = 0;
        }
    }
    // Exit and enter behaviours may change the animator: what the step needs is read first.
    const int to = transition.toIndex;
    const double duration = transition.duration;
    const int from = layers[static_cast<size_t>(layer)].state;
    const double fromTime = layers[static_cast<size_t>(layer)].time;
    // Without a duration the old state exits before the new one enters. With one, the new state
    // enters now, and the old one's exit comes from Step when the fade is over.
    if (duration <= 0) {
        Exit(layer, from);
        Enter(layer, to, 0);
        return;
    }
    Enter(layer, to, 0);
    // A behaviour called by Enter may have discarded or rebuilt the layers, so they are checked
    // and looked up again.
    if (!built || static_cast<size_t>(layer) >= layers.size()) return;
    // Fading: the old state keeps playing until the new one has fully taken over.
    LayerRun& run = layers[static_cast<size_t>(layer)];
    // Enter made the new state current; it is moved to next here, and the old state is put back
    // with the time it had.
    run.next = run.state;
    run.nextTime = 0;
    run.state = from;
    run.time = fromTime;
    run.fade = 0;
    run.fadeDuration = duration;
}

// Events are only gathered here and called in Dispatch, after the layers are sampled. A negative
// speed runs the time backward and so gathers none.
void Animator::Advance(const AnimatorState& state, double& time, double delta) {
    const double before = time;
    time += delta * speed * StateSpeed(state);
    if (const AnimationClip* clip = ClipOf(state)) {
        std::vector<const AnimationClip::Event*> events;
        Collect(*clip, before, time, events);
        for (const auto* event : events) fired.push_back({clip, event});
    }
}

void Animator::Sample(int layer) {
    const LayerRun& run = layers[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, run.state);
    if (!current) return;
    const float weight = LayerWeight(layer);
    if (const AnimationClip* clip = ClipOf(*current))
        bindings.Apply(Object(), *clip, clip->ClipTime(run.time), weight);
    const AnimatorState* next = StateAt(layer, run.next);
    if (!next) return;
    // The incoming clip is applied after the current one, with its share of the layer's weight:
    // 0.1 s into a fade of 0.4 s, at layer weight 0.5, that is 0.25 * 0.5 = 0.125.
    const double fade = run.fadeDuration > 0 ? std::clamp(run.fade / run.fadeDuration, 0.0, 1.0) : 1.0;
    if (const AnimationClip* clip = ClipOf(*next))
        bindings.Apply(Object(), *clip, clip->ClipTime(run.nextTime), weight * static_cast<float>(fade));
}

void Animator::Step(double delta) {
    if (!EnsureBuilt()) return;
    // Behaviours may swap the controller: the one being stepped lives until the step ends.
    const std::shared_ptr<RuntimeAnimatorController> stepping = controller.Shared();
    if (controller->Version() != resolvedVersion) {
        bindings.ForgetClips();
        resolvedVersion = controller->Version();
    }
    for (int i = 0; i < LayerCount(); ++i) {
        const AnimatorController* machine = Machine();
        // Behaviours run for an earlier layer may have disabled the animator or taken its
        // controller away.
        if (!built || !machine) return;
        LayerRun& run = layers[static_cast<size_t>(i)];
        if (run.state < 0) continue;
        const AnimatorLayer& layer = machine->layers[static_cast<size_t>(i)];
        const AnimatorState& state = layer.states[static_cast<size_t>(run.state)];
        const double before = run.time;
        Advance(state, run.time, delta);
        if (run.next >= 0) {
            Advance(layer.states[static_cast<size_t>(run.next)], run.nextTime, delta);
            // The fade is measured in plain delta, unaffected by speed, and no transition is
            // looked for while it lasts.
            run.fade += delta;
            if (run.fade >= run.fadeDuration) {
                const int left = run.state;
                // The new state becomes current before the old one's behaviours hear of the exit,
                // so they already see the layer without its fade.
                run.state = run.next;
                run.time = run.nextTime;
                run.next = -1;
                Exit(i, left);
            }
            continue;
        }
        const AnimatorTransition* taken = nullptr;
        for (const AnimatorTransition& transition : layer.anyState) {
            // A transition from any state does not re-enter the current one. These are tried
            // before the state's own, and the first that holds wins, so a layer takes at most one
            // per step.
            if (transition.toIndex != run.state && Holds(transition, state, before, run.time)) {
                taken = &transition;
                break;
            }
        }
        for (size_t t = 0; !taken && t < state.transitions.size(); ++t) {
            if (Holds(state.transitions[t], state, before, run.time)) taken = &state.transitions[t];
        }
        if (taken) Take(i, *taken);
    }
    // Sampling starts after the layers have moved on, so the frame shows the states left by this
    // step's transitions. Events come last, so that their receivers find the clips already
    // applied.
    bindings.BeginFrame();
    for (int i = 0; i < LayerCount(); ++i) Sample(i);
    Dispatch();
}

void Animator::Dispatch() {
    if (fired.empty()) return;
    std::vector<Fired> events;
    // A receiver may step the animator and so gather new events; the list is moved to a local one
    // to keep the loop below valid.
    events.swap(fired);
    const DrawnWorld* drawn = DrawnWorld::Of(*this);
    const TypeRegistry& types = drawn ? drawn->Types() : TypeRegistry::Shared();
    SceneObject& object = Object();
    for (const Fired& entry : events) {
        const std::string& function = entry.event->function;
        bool received = false;
        // The event goes to the first component with a fitting method: not awaitable, and taking
        // either nothing or a single text that is not an out parameter. A method that throws still
        // counts as the receiver.
        for (size_t c = 0; c < object.ComponentCount() && !received; ++c) {
            Component& component = object.ComponentAt(c);
            const TypeInfo* info = types.TypeOf(component);
            if (!info) continue;
            for (const MethodInfo* method : info->FindMethods(function)) {
                std::vector<std::any> arguments;
                if (method->awaitable) continue;
                if (method->params.size() == 1 && !method->params[0].out &&
                    method->params[0].type == std::type_index(typeid(std::string))) {
                    arguments.emplace_back(entry.event->text);
                } else if (!method->params.empty()) {
                    continue;
                }
                try {
                    method->invoke(component, arguments);
                } catch (...) {
                    Log::Exception(std::current_exception(), object.ScenePath() + " " + function);
                }
                received = true;
                break;
            }
        }
        // The prefix keeps an event apart from a parameter or state of the same name in the
        // reported list.
        const int key = StringToHash("event " + function);
        if (!received && std::find(reported.begin(), reported.end(), key) == reported.end()) {
            reported.push_back(key);
            Log::Error("Event '" + function + "' of clip '" + entry.clip->Name() + "' has no receiver",
                       object.ScenePath());
        }
    }
}

void Animator::OnEnable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) listed = drawn->Animators().Add(*this);
    EnsureBuilt();
}

void Animator::OnDisable() {
    listed.Reset();
    // The next EnsureBuilt then starts over with default states and parameter values. OnStateExit
    // is not called for the states dropped here.
    if (!keepStateOnDisable) built = false;
}

}  // namespace bw::engine
