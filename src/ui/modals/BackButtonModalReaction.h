#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IModal;
class IModalsController;
class InputController;

// What a screen does on the back key, and only while it is the top of the stack: hide itself, or (the
// HUD) ask whether to quit.
class BackButtonModalReaction final : public engine::Component, public engine::IInjectable {
public:
    enum class Reaction { Hide, ShowQuit };

    // Run in order on every press.
    std::vector<Reaction> reactions;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void Hide();
    void ShowQuit();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBack();
    bool IsTop() const;

    IModal* modal = nullptr;
    InputController* input = nullptr;
    IModalsController* modals = nullptr;
    engine::Subscription back;
};

}  // namespace bw
