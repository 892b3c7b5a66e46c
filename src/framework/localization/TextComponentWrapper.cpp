#include "framework/localization/TextComponentWrapper.h"

#include "engine/ui/Text.h"
#include "framework/localization/TextUIWrapper.h"

namespace bw {

std::unique_ptr<TextComponentWrapper> TextComponentWrapper::Resolve(engine::UiNode& node) {
    if (engine::Text* text = node.GetComponent<engine::Text>()) return std::make_unique<TextUIWrapper>(*text);
    return nullptr;
}

}  // namespace bw
