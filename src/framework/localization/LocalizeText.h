#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/UiComponent.h"
#include "foundation/Event.h"
#include "framework/localization/CaseType.h"
#include "framework/localization/TextComponentWrapper.h"

namespace bw {

// Shows the localized text of a key, with format arguments and a letter case, in the text component beside
// it, and redraws it on every language change while enabled (after the tables have refilled). Setting the
// key, the arguments or the case redraws at once, also while disabled. `Host` is the kind of component it
// is: one on a UI node, or one on a scene object in the world. Main thread only.
template <class Host>
class BasicLocalizeText : public Host {
public:
    Event<> OnLocalized;

    const std::string& ID() const { return id; }
    void SetID(std::string value);
    const std::vector<engine::FormatArg>& Arguments() const { return arguments; }
    void SetArguments(std::vector<engine::FormatArg> value);
    CaseType Letters() const { return letters; }
    void SetLetters(CaseType value);
    // Grows the arguments to max(index + 1, argumentsCapacity) when index is beyond them (new entries are
    // empty), stores the argument and redraws.
    void SetArgument(size_t index, engine::FormatArg argument, int argumentsCapacity = -1);
    // The adapter of the text component beside it, once found.
    TextComponentWrapper* Text() const { return text.get(); }

    // Shows the text (LocalizedText::Compose) and raises OnLocalized; nothing without a text component.
    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::string id;

private:
    std::vector<engine::FormatArg> arguments;
    CaseType letters = CaseType::Normal;
    std::unique_ptr<TextComponentWrapper> text;
    engine::Subscription redrawOnLanguageChanged;
};

extern template class BasicLocalizeText<engine::UiComponent>;
extern template class BasicLocalizeText<engine::Component>;

// A localized UI text.
class LocalizeText : public BasicLocalizeText<engine::UiComponent> {};

// Kinds of localized UI text that scenes tell apart; they behave as LocalizeText.
class LocalizeTextPro final : public LocalizeText {};
class LocalizeToolkitText final : public LocalizeText {};

// A localized text standing in the world (a sign over a room), beside a WorldText; its key is authored.
class LocalizeWorldText final : public BasicLocalizeText<engine::Component> {
public:
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
