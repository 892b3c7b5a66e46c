#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "scene/doors/IsolationRule.h"

namespace bw {

namespace engine {
class Animator;
}

// A door played by its animator: it opens when anything walks into its zone and closes when anything
// leaves it (it keeps no count).
class Door : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr const char* ParamOpen = "Open";

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    virtual bool MayEnter(const engine::Collider&) const { return true; }
    void SetOpen(bool open);

private:
    engine::Animator* Animator() const;
};

// An animator door that, while the isolation job runs, opens only for the units its rule lets pass.
class IsolationDoor final : public Door, public engine::IInjectable {
public:
    IsolationRule rule;

    void Inject(engine::Container& container) override { rule.Inject(container); }
    void Fields(engine::FieldVisitor& v) override { rule.Fields(v); }

protected:
    bool MayEnter(const engine::Collider& other) const override;
};

}  // namespace bw
