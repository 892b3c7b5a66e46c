#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiImage;
}  // namespace engine

class LocationId;
class LocationInfo;
class UiButtonPlus;
class UiLocalizeText;

// A location paired with its picture, edited in lists.
class LocationIcon {
public:
    const bw::LocationId* LocationId() const { return locationId; }
    const std::string& Icon() const { return icon; }

    void Fields(engine::FieldVisitor& v);

private:
    const bw::LocationId* locationId = nullptr;
    std::string icon;
};

// The welcome screen of a location (its argument): the title "to_" + the id in lower case, the picture of
// `locationIcons` for the location, and one teaser line per teaser key of the location (without keys the
// teaser block stays as the template has it).
class WelcomeLocationModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* WelcomeTo = "to_";

    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> titleText;
    engine::Handle<engine::SceneObject> teaserUI;
    engine::Handle<engine::UiElement> teaserPlace;
    // A template whose root carries the localized text of one line.
    engine::TemplateRef teaserTemplate;
    engine::Handle<engine::UiElement> bodyTransform;
    engine::Handle<UiButtonPlus> closeButton;
    std::vector<LocationIcon> locationIcons;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const std::vector<engine::SceneObject*>& TeaserLines() const { return teaserLines; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTeasers();

    engine::Container* container = nullptr;
    const LocationInfo* locationInfo = nullptr;
    std::vector<engine::SceneObject*> teaserLines;
    engine::Subscription close;
};

}  // namespace bw
