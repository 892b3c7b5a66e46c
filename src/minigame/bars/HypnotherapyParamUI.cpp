/*
 * Polls each frame until the player has started, then writes an icon and a value once and does
 * nothing more. The services are resolved in Inject and may be null, so Show checks them before
 * use. The value is looked for among the player's own params first, then by name in the run's
 * upgrades.
 */
#include "minigame/bars/HypnotherapyParamUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/params/IParam.h"
#include "data/params/ParamId.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiText.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/UnitsView.h"
#include "ui/clinic/ClinicTexts.h"

namespace bw::minigame {

void HypnotherapyParamUI::Fields(engine::FieldVisitor& v) {
    v("param", param);
    v("iconText", iconText);
    v("valueText", valueText);
    v("format", format);
    v("iconColor", iconColor);
}

void HypnotherapyParamUI::Inject(engine::Container& container) {
    metaGames = container.TryResolve<MetaGamesController>();
    paramsInfo = container.TryResolve<ParamsInfo>();
    units = container.TryResolve<UnitsView>();
}

std::string HypnotherapyParamUI::ColoredIcon(const std::string& icon, engine::Color color) {
    if (icon.find("Unknown") != std::string::npos) return "?";
    const size_t hash = icon.find('#');
    // Six characters must follow the "#": with it at index 7 the text needs at least 14, or it is
    // returned unchanged.
    if (hash == std::string::npos || hash + 7 > icon.size()) return icon;
    const auto byte = [](float channel) {
        // Clamping keeps a channel within two hex digits: 0.5 gives 127.5, which rounds to 128 and
        // prints as 80.
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    std::string colored = icon;
    colored.replace(hash + 1, 6, digits);
    return colored;
}

// Waits for the player to have read its params; the text does not follow later changes.
void HypnotherapyParamUI::Update() {
    if (shown) return;
    // Without a units view there is nothing to wait for, and Show then hides the object. With a
    // view but no player, the wait ends once the units are initialized.
    if (units && (!units->IsInitialized() || (units->Player() && !units->Player()->IsStarted()))) return;
    shown = true;
    Show();
}

void HypnotherapyParamUI::Show() {
    PlayerView* player = units ? units->Player() : nullptr;
    const bw::ParamInfo* info = nullptr;
    if (!player || !paramsInfo || !paramsInfo->TryGet(param, info)) {
        Object().SetActive(false);
        return;
    }
    ClinicTexts::Write(iconText.Get(), ColoredIcon(info->GetIcon(), iconColor));
    const auto& roles = player->Parameters();
    const auto mine = std::ranges::find_if(
        roles, [this](const IParam* p) { return p->Info() && p->Info()->Id() == param; });
    if (mine != roles.end()) {
        const IParam* own = *mine;
        ClinicTexts::Write(valueText.Get(), engine::CompositeFormat::FormatInvariant(format, own->Value()));
        return;
    }
    // With neither an own value nor an upgrade of that name, the icon is written and the value
    // text stays as it was.
    if (!metaGames) return;
    const auto& upgrades = metaGames->Parameters();
    if (const auto found = upgrades.find(param->Name()); found != upgrades.end())
        ClinicTexts::Write(valueText.Get(), engine::CompositeFormat::FormatInvariant(format, found->second));
}

}  // namespace bw::minigame
