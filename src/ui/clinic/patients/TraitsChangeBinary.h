#pragma once

#include <glm/vec2.hpp>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class TweenManager;
class UiElement;
class UiNode;
}  // namespace engine

class ProfileController;
class TraitId;

// A one-shot swap between two traits of a profile: trait A's icon turns away as trait B's comes in (its
// front fading over its back), towards the trait the patient has now; then the bubble ends.
class TraitsChangeBinary final : public engine::Component, public engine::IInjectable {
public:
    // Where a rectangle stands: its scale, its turn (degrees) and its anchored height. The UI turns only
    // about the screen's normal, so the turn is one angle.
    struct Pose {
        glm::vec2 scale{1, 1};
        float rotation = 0;
        float y = 0;

        Pose() = default;
        explicit Pose(const engine::UiNode& rect);
        void Apply(engine::UiNode& rect, bool mirror) const;
        void Animate(engine::TweenManager& player, TweenSet& tweens, engine::UiNode& rect, float duration,
                     bool mirror) const;
    };

    const TraitId* traitA = nullptr;
    const TraitId* traitB = nullptr;
    engine::Handle<engine::UiElement> iconA;
    engine::Handle<engine::UiElement> iconBBack;
    engine::Handle<engine::UiElement> iconBFront;
    float duration = 1;

    void Animate(bool showB);
    void TestAnimateA() { Animate(false); }
    void TestAnimateB() { Animate(true); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Hide();

    ProfileController* profile = nullptr;
    Pose showedA;
    Pose hiddenB;
    TweenSet tweens;
};

}  // namespace bw
