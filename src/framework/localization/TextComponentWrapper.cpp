/*
 * Chooses the adapter that matches the text component found on a node or scene object. The caller
 * owns the adapter, which holds only a reference to the component, so the component must outlive
 * it.
 */
#include "framework/localization/TextComponentWrapper.h"

#include "engine/ui/Text.h"
#include "engine/world/WorldText.h"
#include "framework/localization/TextUIWrapper.h"
#include "framework/localization/WorldTextWrapper.h"

namespace bw {

std::unique_ptr<TextComponentWrapper> TextComponentWrapper::Resolve(engine::UiNode& node) {
    if (engine::Text* text = node.GetComponent<engine::Text>()) return std::make_unique<TextUIWrapper>(*text);
    return nullptr;
}

std::unique_ptr<TextComponentWrapper> TextComponentWrapper::Resolve(engine::SceneObject& object) {
    if (engine::WorldText* text = object.GetComponent<engine::WorldText>())
        return std::make_unique<WorldTextWrapper>(*text);
    return nullptr;
}

}  // namespace bw
