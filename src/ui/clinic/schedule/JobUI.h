#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class JobInfo;
class UiLocalizeText;

// One job of the schedule screen, made in a scope that holds its `JobInfo`: the job's icon, name,
// description and time range, with its face and shadow in the normal or the active style. The texts and
// the icon may be missing.
class JobUI final : public engine::Component, public engine::IInjectable {
public:
    enum class VisualState { Normal, Active };

    // The colours of one look; a colour with no visible alpha leaves its graphic as it is.
    struct Style {
        engine::Color faceColor = engine::Color::Clear();
        engine::Color shadowColor = engine::Color::Clear();

        void Apply(JobUI& job) const;
        // Nothing to undo: the next style paints over this one.
        void Discard() const {}
        void Fields(engine::FieldVisitor& v);
    };

    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> title;
    engine::Handle<UiLocalizeText> description;
    engine::Handle<engine::UiText> timeRange;
    engine::Handle<engine::UiElement> face;
    engine::Handle<engine::UiElement> shadow;
    Style styleNormal;
    Style styleActive;

    const JobInfo* Info() const { return jobInfo; }
    VisualState State() const { return state; }
    // Stores the state and paints its style.
    void SetState(VisualState value);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    const JobInfo* jobInfo = nullptr;
    VisualState state = VisualState::Normal;
};

}  // namespace bw
