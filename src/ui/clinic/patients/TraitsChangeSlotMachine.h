#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class Sequence;
class UiElement;
class UiHorizontalLayout;
class UiImage;
}  // namespace engine

class ProfileController;
class ProfilesInfo;
class TraitId;

// A one-shot reel over a profile's traits: the row of icons (the last trait, every trait in order, the
// first again) runs through the frame a few times, settles on the trait the patient has now, swells it
// and shrinks the others away; then the bubble ends. Icons near the frame's middle are drawn larger.
class TraitsChangeSlotMachine final : public engine::Component, public engine::IInjectable {
public:
    std::vector<const TraitId*> traits;
    engine::Handle<engine::UiElement> framePlace;
    engine::Handle<engine::UiElement> iconsPlace;
    engine::Handle<engine::UiHorizontalLayout> iconsLayout;
    int loopsCount = 3;
    float loopingDuration = 1.5f;
    float lastLoopDurationRate = 2.5f;
    float iconFocusedScale = 1.5f;
    float iconFocusedSlope = 1;

    void Animate(int selectedTraitIndex);
    void UpdateIconsFishEye();
    void TestAnimate0() { Animate(0); }
    void TestAnimate1() { Animate(1); }
    void TestAnimate2() { Animate(2); }
    void TestAnimate3() { Animate(3); }

    // The running reel; none before it starts or once it ended.
    const engine::Sequence* Reel() const;
    // The icons of the row, in order.
    std::vector<engine::UiImage*> Icons() const;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> AnimateAtEndOfFrame(engine::CancellationToken token);
    engine::Task<> FollowReel(engine::CancellationToken token, double spin);
    void SetPivotX(float x);
    void Hide();

    const ProfilesInfo* profilesInfo = nullptr;
    ProfileController* profile = nullptr;
    float loopStartPivotX = 0;
    std::shared_ptr<engine::Sequence> reel;
    engine::CancellationSource life;
};

}  // namespace bw
