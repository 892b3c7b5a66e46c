/*
 * Picks the win or lose variant of a battle's outcome and applies it to the texts and frame
 * colours. Start calls Init with the injected battle and style, and skips it if either is missing.
 * Init compares the outcome once, and the text ids and colours all follow from that result. Each
 * widget is optional: a missing one is skipped and the others are still filled.
 */
#include "ui/clinic/patients/BattleOutcomeModal.h"

#include <cstdio>
#include <string>

#include "data/modules/StyleInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "logic/units/GroupsBattleController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

std::string Hex(const engine::Color& color) {
    // Seven characters and the terminator fill the buffer exactly, which holds while each channel
    // is within 0 to 255. Red 255, green 128 and blue 0 give "#FF8000".
    char text[8];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return text;
}

// Does nothing when the handle is empty or its node carries no Graphic.
void Colour(const engine::Handle<engine::UiElement>& frame, const engine::Color& color) {
    engine::UiElement* element = frame.Get();
    if (auto* graphic = element ? element->Node().GetComponent<engine::Graphic>() : nullptr)
        graphic->color = color;
}

LocalizeText* TextOf(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

}  // namespace

void BattleOutcomeModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("title", title);
    v("description", description);
    v("loses", loses);
    v("titleFrame", titleFrame);
    v("titleFrameWinColor", titleFrameWinColor);
    v("titleFrameLoseColor", titleFrameLoseColor);
    v("losesFrame", losesFrame);
    v("losesFrameWinColor", losesFrameWinColor);
    v("losesFrameLoseColor", losesFrameLoseColor);
}

void BattleOutcomeModal::Inject(engine::Container& container) {
    battle = container.TryResolve<GroupsBattleController>();
    styleInfo = container.TryResolve<StyleInfo>();
}

void BattleOutcomeModal::Start() {
    closing = HideOnClick(*this, closeButton);
    // The texts' widgets are there once the screen has awoken.
    if (battle && styleInfo) Init(*battle, *styleInfo);
}

void BattleOutcomeModal::OnDestroy() {
    closing.Reset();
}

void BattleOutcomeModal::Init(const GroupsBattleController& shown, const StyleInfo& style) {
    // The outcome value is compared with the defender itself, so any other value takes the lose
    // variant.
    const bool win = shown.Outcome().Value() == shown.Defender();
    const std::string suffix = win ? "win" : "lose";
    if (LocalizeText* text = TextOf(title)) text->SetID("battle_outcome_title_" + suffix);
    if (LocalizeText* text = TextOf(description)) text->SetID("battle_outcome_desc_" + suffix);
    if (LocalizeText* text = TextOf(loses)) {
        int lost = 0;
        // Losses are added up over the kinds: 2 of one and 3 of another give 5.
        for (const auto& [kind, count] : shown.DefendersLost()) lost += count;
        text->SetID("battle_outcome_loses_" + suffix);
        // The order matters to the localized text: the total comes first, then the colour as hex
        // text.
        text->SetArguments({lost, Hex(win ? style.positiveTextColor : style.negativeTextColor)});
    }
    Colour(titleFrame, win ? titleFrameWinColor : titleFrameLoseColor);
    Colour(losesFrame, win ? losesFrameWinColor : losesFrameLoseColor);
}

}  // namespace bw
