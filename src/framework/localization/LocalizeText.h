#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/UiComponent.h"
#include "foundation/Event.h"
#include "framework/localization/CaseType.h"
#include "framework/localization/TextComponentWrapper.h"

namespace bw {

// Shows the localized text of a key, with format arguments and a letter case, in the text component of its
// node, and redraws it on every language change while enabled (after the tables have refilled). Setting
// the key, the arguments or the case redraws at once, also while disabled. Main thread only.
class LocalizeText : public engine::UiComponent {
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
    // The adapter of the node's text component, once found.
    TextComponentWrapper* Text() const { return text.get(); }

    // Shows the text (LocalizedText::Compose) and raises OnLocalized; nothing without a text component.
    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string id;
    std::vector<engine::FormatArg> arguments;
    CaseType letters = CaseType::Normal;
    std::unique_ptr<TextComponentWrapper> text;
    engine::Subscription redrawOnLanguageChanged;
};

}  // namespace bw
