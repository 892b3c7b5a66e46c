/*
 * Takes the intent record from the injecting container and puts its icon on the image; without a
 * record or an image the picture stays as it is.
 */
#include "ui/clinic/patients/IntentUI.h"

#include "data/profiles/IntentInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/ui/UiImage.h"

namespace bw {

void IntentUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
}

void IntentUI::Inject(engine::Container& container) {
    if (const auto* info = container.TryResolve<IntentInfo>()) Init(*info);
}

void IntentUI::Init(const IntentInfo& intentInfo) {
    if (engine::UiImage* image = icon.Get()) image->SetSprite(intentInfo.Icon());
}

}  // namespace bw
