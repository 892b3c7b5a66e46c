#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/ImageEffect.h"

namespace bw {

namespace engine {
class Sprite;
class UiImage;
class UiText;
}  // namespace engine

class ResearchId;
class UiLocalizeText;
class UiSlider;

// The look of a talent node in one state.
struct TalentState {
    engine::Color outlineSelectableColor = engine::Color::White();
    engine::Color backgroundColor = engine::Color::White();
    engine::ImageEffect::Mode lockEffect = engine::ImageEffect::Mode::None;
    bool isNotification = false;
    bool isProgress = false;

    void Fields(engine::FieldVisitor& v);
};

// Where a talent's node goes in the tree's layout.
struct TalentPosition {
    const bw::ResearchId* researchId = nullptr;
    engine::Handle<engine::SceneObject> position;

    void Fields(engine::FieldVisitor& v);
};

// The research-time label of the talents tree.
class TalentTimeUI final : public engine::Component {
public:
    engine::Handle<engine::UiText> researchTime;

    void SetInfo(const std::string& text);
    void Fields(engine::FieldVisitor& v) override;
};

// The panel that describes the selected talent: its picture, name, bonus, level, and the progress of its
// running step.
class TalentDescriptionUI final : public engine::Component {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> title;
    engine::Handle<UiLocalizeText> description;
    engine::Handle<UiLocalizeText> paramLabel;
    engine::Handle<UiLocalizeText> sliderLabel;
    engine::Handle<engine::UiText> level;
    engine::Handle<engine::SceneObject> progress;
    engine::Handle<UiSlider> progressSlider;
    engine::Handle<engine::UiText> remainingTime;
    engine::Handle<engine::UiImageEffect> iconEffect;
    engine::Handle<engine::UiImage> levelFill;

    void SetInfo(const engine::Sprite* sprite, const ResearchId* researchId, const std::string& paramText,
                 const std::string& levelText, engine::ImageEffect::Mode effect, float fill);
    void UpdateProgress(engine::TimeSpan remaining, double ratio);
    void SetSliderText(const std::string& key);
    void SetActiveProgress(bool isActive);

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
