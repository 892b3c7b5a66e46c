#include "ui/widgets/TextMeshUpdateComponent.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localizator.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

void TextMeshUpdateComponent::Fields(engine::FieldVisitor& v) {
    v("textMeshes", textMeshes);
}

void TextMeshUpdateComponent::OnEnable() {
    languageChanged = Localizator::OnLanguageChanged().Subscribe([this] { MeshesUpdate(); });
}

void TextMeshUpdateComponent::OnDisable() {
    languageChanged.Reset();
}

void TextMeshUpdateComponent::MeshesUpdate() const {
    for (const std::string& path : textMeshes) {
        engine::UiNode* node = WidgetNode(*this, path);
        engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (!text) continue;
        text->SetMeshDirty();
        node->SetLayoutDirty();
    }
}

}  // namespace bw
