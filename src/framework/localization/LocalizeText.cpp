/*
 * Joins a key, its arguments and a letter case to the text component beside it. Every setter, the
 * language event and enabling end in UpdateText, which finds the adapter, composes the string,
 * hands it over and then raises OnLocalized.
 */
#include "framework/localization/LocalizeText.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/ui/UiNode.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizedText.h"

namespace bw {

namespace {

// These overload pairs let the template below use one name for both hosts; the base class of the
// argument selects the node or the scene object.
std::unique_ptr<TextComponentWrapper> ResolveBeside(engine::UiComponent& component) {
    return TextComponentWrapper::Resolve(component.Node());
}

std::unique_ptr<TextComponentWrapper> ResolveBeside(engine::Component& component) {
    return TextComponentWrapper::Resolve(component.Object());
}

const std::string& OwnerName(const engine::UiComponent& component) {
    return component.Node().Name();
}

const std::string& OwnerName(const engine::Component& component) {
    return component.Object().Name();
}

}  // namespace

template <class Host>
void BasicLocalizeText<Host>::SetID(std::string value) {
    id = std::move(value);
    UpdateText();
}

template <class Host>
void BasicLocalizeText<Host>::SetArguments(std::vector<engine::FormatArg> value) {
    arguments = std::move(value);
    UpdateText();
}

template <class Host>
void BasicLocalizeText<Host>::SetLetters(CaseType value) {
    letters = value;
    UpdateText();
}

template <class Host>
void BasicLocalizeText<Host>::SetArgument(size_t index, engine::FormatArg argument, int argumentsCapacity) {
    if (index >= arguments.size()) {
        // A capacity of zero or less, such as the default -1, counts as 0. With 2 arguments and
        // index 4, capacity 3 gives 5 entries and capacity 8 gives 8.
        const size_t capacity = argumentsCapacity > 0 ? static_cast<size_t>(argumentsCapacity) : 0;
        arguments.resize(std::max(index + 1, capacity));
    }
    arguments[index] = std::move(argument);
    UpdateText();
}

template <class Host>
void BasicLocalizeText<Host>::UpdateText() {
    if (!text) text = ResolveBeside(*this);
    if (!text) return;
    // Compose takes the member list by reference and may resize it, so Arguments() can differ in
    // length afterwards.
    text->SetText(LocalizedText::Compose(id, arguments, letters, OwnerName(*this)));
    OnLocalized.Raise();
}

template <class Host>
void BasicLocalizeText<Host>::OnEnable() {
    redrawOnLanguageChanged = Localizator::OnLanguageChanged().Subscribe([this] { UpdateText(); });
    UpdateText();
}

template <class Host>
void BasicLocalizeText<Host>::OnDisable() {
    redrawOnLanguageChanged.Reset();
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so each host type must be instantiated here.
template class BasicLocalizeText<engine::UiComponent>;
template class BasicLocalizeText<engine::Component>;

// Read before the text is enabled, which draws it.
void LocalizeWorldText::Fields(engine::FieldVisitor& v) {
    v("Id", id);
}

}  // namespace bw
