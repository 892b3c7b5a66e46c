#include "framework/localization/LocalizeText.h"

#include <algorithm>

#include "engine/ui/UiNode.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizedText.h"

namespace bw {

void LocalizeText::SetID(std::string value) {
    id = std::move(value);
    UpdateText();
}

void LocalizeText::SetArguments(std::vector<engine::FormatArg> value) {
    arguments = std::move(value);
    UpdateText();
}

void LocalizeText::SetLetters(CaseType value) {
    letters = value;
    UpdateText();
}

void LocalizeText::SetArgument(size_t index, engine::FormatArg argument, int argumentsCapacity) {
    if (index >= arguments.size()) {
        const size_t capacity = argumentsCapacity > 0 ? static_cast<size_t>(argumentsCapacity) : 0;
        arguments.resize(std::max(index + 1, capacity));
    }
    arguments[index] = std::move(argument);
    UpdateText();
}

void LocalizeText::UpdateText() {
    if (!text) text = TextComponentWrapper::Resolve(Node());
    if (!text) return;
    text->SetText(LocalizedText::Compose(id, arguments, letters, Node().Name()));
    OnLocalized.Raise();
}

void LocalizeText::OnEnable() {
    redrawOnLanguageChanged = Localizator::OnLanguageChanged().Subscribe([this] { UpdateText(); });
    UpdateText();
}

void LocalizeText::OnDisable() {
    redrawOnLanguageChanged.Reset();
}

}  // namespace bw
