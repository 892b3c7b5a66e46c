/*
 * Declares the overlay and its template entries. An entry's intent and template are visited as
 * fields, while its record and container are filled at run time. The lookup map points into the
 * template list, which ties the two together.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IAnimationResolver;
class IntentId;
class IntentInfo;
class IntentsInfo;
class UnitOverlay;
class UnitOverlayElement;
class UnitView;

// The intent bubble of a unit's overlay: shown while the unit acts out an animation its intent chose.
class IntentOverlay final : public engine::Component, public engine::IInjectable {
public:
    struct TemplateInfo {
        const IntentId* intent = nullptr;
        engine::TemplateRef overlayTemplate;

        // Set by Init, and null when the intent has no record. The member shares its type's name,
        // hence the bw:: qualifier.
        const bw::IntentInfo* IntentInfo = nullptr;
        std::unique_ptr<engine::Container> IntentScope;

        void Fields(engine::FieldVisitor& v);
    };

    std::vector<TemplateInfo> templates;

    // Defined in the source file, which includes the container's header: destroying IntentScope
    // needs the complete type.
    IntentOverlay();
    ~IntentOverlay() override;

    void Init(UnitView& unitView, const IntentsInfo& intentsInfo);
    void UpdateAnimation(const std::shared_ptr<engine::AnimationClip>& clip,
                         const IAnimationResolver* resolver);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    UnitOverlay* unitOverlay = nullptr;
    // Points at elements of `templates`, so that vector must not grow or be reassigned after Init,
    // or the pointers dangle.
    std::map<const IntentId*, TemplateInfo*> namedTemplates;
    engine::Handle<UnitOverlayElement> overlayElement;
    engine::Subscription animationChanged;
};

}  // namespace bw
