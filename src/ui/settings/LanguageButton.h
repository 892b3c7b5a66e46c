#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "framework/localization/SystemLanguage.h"

namespace bw {

namespace engine {
class UiElement;
class UiText;
}  // namespace engine

class ButtonPlus;
class UiAdvancedOutline;

// The colours of a language button in one state.
struct ButtonStyle {
    engine::Color faceColor = engine::Color::Clear();
    engine::Color borderColor = engine::Color::Clear();
    engine::Color textColor = engine::Color::White();

    void Fields(engine::FieldVisitor& v);
};

// One language of the language screen: its own name, and the selected or unselected colours of its face,
// border and name. A style colour that is (nearly) transparent leaves the face or the border as authored.
class LanguageButton final : public engine::Component {
public:
    // Alphas at or below it count as none.
    static constexpr float AlphaThreshold = 1.0f / 4096;

    engine::Handle<engine::UiElement> face;
    engine::Handle<UiAdvancedOutline> border;
    engine::Handle<engine::UiText> languageName;
    ButtonStyle selected;
    ButtonStyle unSelected;

    void Fields(engine::FieldVisitor& v) override;

    void SetLanguage(SystemLanguage value, const std::string& title);
    void UpdateStyle(bool isSelected);
    // The button on the same object; none before it awoke.
    ButtonPlus* Button() const;
    SystemLanguage Language() const { return language; }

private:
    SystemLanguage language = SystemLanguage::Unknown;
};

}  // namespace bw
