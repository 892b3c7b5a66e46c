/*
 * Fills a welcome screen once, at start, from the location record found in the injected scope.
 * Injection has to come first, as it stores that record and the container that injects the teaser
 * lines. Start then sets the title, the picture and the teasers. A record that is absent or has no
 * id leaves the template's contents, but the close button is wired before that check.
 */
#include "ui/clinic/locations/WelcomeLocationModal.h"

#include <algorithm>
#include <cctype>

#include "data/locations/LocationInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void LocationIcon::Fields(engine::FieldVisitor& v) {
    v("locationId", locationId);
    v("icon", icon);
}

void WelcomeLocationModal::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("titleText", titleText);
    v("teaserUI", teaserUI);
    v("teaserPlace", teaserPlace);
    v("teaserTemplate", teaserTemplate);
    v("bodyTransform", bodyTransform);
    v("closeButton", closeButton);
    v("locationIcons", locationIcons);
}

void WelcomeLocationModal::Inject(engine::Container& scope) {
    container = &scope;
    locationInfo = scope.TryResolve<LocationInfo>();
}

void WelcomeLocationModal::Start() {
    close = HideOnClick(*this, closeButton);
    if (!locationInfo || !locationInfo->Id()) return;
    std::string name = locationInfo->Id()->Name();
    // The text id needs the name in lower case: "North" gives "to_north". The lambda takes an
    // unsigned char because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (UiLocalizeText* widget = titleText.Get(); widget && widget->Get())
        widget->Get()->SetID(WelcomeTo + name);
    // Ids are compared by address and the first match wins. With no match, or an empty icon name,
    // the image keeps its sprite.
    const auto entry =
        std::find_if(locationIcons.begin(), locationIcons.end(),
                     [this](const LocationIcon& item) { return item.LocationId() == locationInfo->Id(); });
    if (engine::UiImage* image = icon.Get(); image && entry != locationIcons.end() && !entry->Icon().empty())
        image->SetSprite(entry->Icon());
    ShowTeasers();
    if (engine::UiElement* body = bodyTransform.Get()) body->Node().SetLayoutDirty();
}

void WelcomeLocationModal::OnDestroy() {
    close = {};
    teaserLines.clear();
}

void WelcomeLocationModal::ShowTeasers() {
    // Start calls this only after checking locationInfo, so it is read here without a check.
    if (!teaserTemplate || locationInfo->Teasers().empty()) return;
    if (engine::SceneObject* block = teaserUI.Get()) block->SetActive(true);
    engine::UiElement* place = teaserPlace.Get();
    if (!place) return;
    for (const std::string& key : locationInfo->Teasers()) {
        engine::SceneObject* line = teaserTemplate->Instantiate(GetWorld(), &place->Object());
        // A failed copy ends the loop; the lines made before it stay.
        if (!line) return;
        if (container) container->InjectObject(*line);
        if (auto* text = line->GetComponent<UiLocalizeText>()) {
            // The key is stored on the component too, so it is kept even when Get() gives no text
            // to set.
            text->id = key;
            if (text->Get()) text->Get()->SetID(key);
        }
        teaserLines.push_back(line);
    }
}

}  // namespace bw
