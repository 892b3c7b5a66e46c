#pragma once

#include "engine/objects/Component.h"
#include "foundation/Event.h"

namespace bw {

// A scene object's life as events: created, enabled (with both flags), started, every frame, disabled
// (with both flags) and destroyed.
class BehaviourEvents final : public engine::Component {
public:
    Event<> created;
    Event<> enabling;
    Event<bool> isEnabledChanged;
    Event<> started;
    Event<> everyFrame;
    Event<> disabling;
    Event<bool> isDisabledChanged;
    Event<> destroying;

protected:
    void Awake() override { created.Raise(); }
    void OnEnable() override;
    void Start() override { started.Raise(); }
    void Update() override { everyFrame.Raise(); }
    void OnDisable() override;
    void OnDestroy() override { destroying.Raise(); }
};

}  // namespace bw
