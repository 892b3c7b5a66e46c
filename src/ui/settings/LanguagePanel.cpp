/*
 * Builds the language buttons once at start and handles the choice of one. A click runs
 * ChangeLanguage, which refills the fonts, switches the language, restyles the buttons and hides
 * the modal on the same object. The buttons are held by handle, so each pass over them skips those
 * that are gone.
 */
#include "ui/settings/LanguagePanel.h"

#include <set>
#include <utility>

#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "foundation/ExtensionsComponent.h"
#include "framework/localization/Localizator.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/modals/IModal.h"
#include "ui/settings/LanguageButton.h"

namespace bw {

void LanguagePanel::Fields(engine::FieldVisitor& v) {
    v("languagePlace", languagePlace);
    v("defaultCharacters", defaultCharacters);
}

void LanguagePanel::Start() {
    engine::UiElement* place = languagePlace.Get();
    // Buttons are made only while the list is empty, so a repeated run would add no second set of
    // buttons or click handlers.
    if (selectionButtons.empty() && place) {
        const auto names = Localizator::GetAllValuesForKey("language_name");
        for (SystemLanguage language : Localizator::Languages()) {
            std::string title;
            if (names) {
                if (auto it = names->find(language); it != names->end()) title = it->second;
            }
            // The number of buttons made so far is the child index: 0 for the first language, 1
            // for the second.
            auto* button = ExtensionsComponent::GetChildOrClone<LanguageButton>(
                *place, int(selectionButtons.size()), placeChildren);
            // Without a button the loop ends, and the remaining languages get none.
            if (!button) break;
            selectionButtons.emplace_back(button);
            button->SetLanguage(language, title);
            if (ButtonPlus* widget = button->Button())
                clicks.push_back(widget->OnClick.Connect([this, language] { ChangeLanguage(language); }));
        }
    }
    UpdateUI();
}

void LanguagePanel::UpdateUI() {
    const SystemLanguage current = Localizator::Language();
    for (const auto& handle : selectionButtons) {
        if (LanguageButton* button = handle.Get()) button->UpdateStyle(button->Language() == current);
    }
}

void LanguagePanel::ChangeLanguage(SystemLanguage language) {
    // The glyphs are refilled before the language is set, so whatever the switch sets off meets
    // fonts already prepared.
    RefillGlyphs();
    Localizator::SetLanguage(language);
    UpdateUI();
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

void LanguagePanel::RefillGlyphs() {
    auto* ui = GetWorld().Services().Find<engine::UiRoot>();
    if (!ui) return;
    engine::FontLibrary& fonts = ui->Fonts();
    fonts.ClearGlyphs();
    // The names' faces, opened again and measured with every character they draw.
    std::set<std::pair<int, bool>> faces;
    for (const auto& handle : selectionButtons) {
        LanguageButton* button = handle.Get();
        engine::UiText* name = button ? button->languageName.Get() : nullptr;
        // Names sharing a size and boldness fall into one set entry, so each face is measured
        // once.
        if (name && name->Get()) faces.emplace(name->Get()->fontSize, name->Get()->bold);
    }
    for (const auto& [size, bold] : faces) fonts.Measure(engine::FontFace{size, bold}, defaultCharacters);
}

}  // namespace bw
