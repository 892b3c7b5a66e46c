#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiElement;
}

class GroupsBattleController;
class StyleInfo;
class UiButtonPlus;
class UiLocalizeText;

// The outcome of a riot: a title, a description and the guards lost, in the "win" variant when the guards
// held and the "lose" variant otherwise, with the frames in the variant's colours.
class BattleOutcomeModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiLocalizeText> title;
    engine::Handle<UiLocalizeText> description;
    engine::Handle<UiLocalizeText> loses;
    engine::Handle<engine::UiElement> titleFrame;
    engine::Color titleFrameWinColor = engine::Color::White();
    engine::Color titleFrameLoseColor = engine::Color::White();
    engine::Handle<engine::UiElement> losesFrame;
    engine::Color losesFrameWinColor = engine::Color::White();
    engine::Color losesFrameLoseColor = engine::Color::White();

    void Init(const GroupsBattleController& battle, const StyleInfo& styleInfo);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Kept alive by the screen's scope.
    const GroupsBattleController* battle = nullptr;
    const StyleInfo* styleInfo = nullptr;
    engine::Subscription closing;
};

}  // namespace bw
