#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "framework/localization/SystemLanguage.h"

namespace bw {

namespace engine {
class UiElement;
}

class LanguageButton;

// The language screen: one button per language of the localization tables, in their column order, each
// titled with that language's own "language_name" and the current language's selected. The buttons are the
// template under `languagePlace` and its copies. Tapping one, the current one too, refills the font's
// glyphs for the names, makes that language the player's choice, restyles the buttons and hides the screen.
class LanguagePanel final : public engine::Component {
public:
    // Every character the language names are drawn with.
    static constexpr const char* DefaultCharacters =
        "+!,.01256789:"
        "XENGLISHРУССКИЙУКРАЇНСЬКАPORTUGUÊSESPAÑOLITALIANODEUTSCHFRANÇAISBAHASAMELAYUTIẾNGVIỆTTÜRKÇE_,...-";

    engine::Handle<engine::UiElement> languagePlace;
    std::string defaultCharacters = DefaultCharacters;

    void Fields(engine::FieldVisitor& v) override;

    void ChangeLanguage(SystemLanguage language);
    void UpdateUI();
    const std::vector<engine::Handle<LanguageButton>>& SelectionButtons() const { return selectionButtons; }

protected:
    void Start() override;

private:
    void RefillGlyphs();

    std::vector<engine::Handle<LanguageButton>> selectionButtons;
    std::optional<std::vector<engine::Handle<LanguageButton>>> placeChildren;
    std::vector<engine::Subscription> clicks;
};

}  // namespace bw
