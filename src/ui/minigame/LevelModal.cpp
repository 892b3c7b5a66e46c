/*
 * Shows one level with its rewards and starts it. On start, CollectUpgradeValues gathers the
 * params of the room's parts, ConvertParams turns them into a map from name to number, and
 * StartLevel leaves that map with the meta games controller before it asks for the game's location
 * to be loaded. A param that occurs twice stops the start, since there would be no telling which
 * value applies.
 */
#include "ui/minigame/LevelModal.h"

#include <algorithm>

#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/params/IParam.h"
#include "data/params/ParamInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/modals/IModal.h"

namespace bw::minigame {
namespace {

// The reward's amount in its localized format; empty without the reward or an amount above 0.
std::string RewardText(const MoneyRewardInfo* reward, const std::string& formatKey) {
    const IMoney* money = reward ? reward->Money() : nullptr;
    // An empty string stands for "no reward", so a reward of 0 is not written out as a number.
    if (!money || !(money->Amount() > 0)) return {};
    return engine::CompositeFormat::Format(Localizator::Get(formatKey), money->Amount());
}

}  // namespace

void LevelModal::Fields(engine::FieldVisitor& v) {
    v("title", title);
    v("icon", icon);
    v("root", root);
    v("rewardBlock", rewardBlock);
    v("rewardText", rewardText);
    v("softRewardFormat", softRewardFormat);
    v("hardRewardFormat", hardRewardFormat);
    v("ignoreSubmodulesParams", ignoreSubmodulesParams);
    v("levelNumberKey", levelNumberKey);
    v("startButton", startButton);
    v("closeButton", closeButton);
}

void LevelModal::Inject(engine::Container& container) {
    locations = container.TryResolve<LocationsController>();
    moduleView = container.TryResolve<ModuleView>();
    info = container.TryResolve<MetaGameInfo>();
    levelInfo = container.TryResolve<MetaGameLevelInfo>();
    slot = container.TryResolve<MetaGamesSlot>();
    metaGames = container.TryResolve<MetaGamesController>();
    camera = container.TryResolve<CameraController>();
    modal = container.TryResolve<IModal>();
    analytics = container.TryResolve<IAnalyticsController>();
}

void LevelModal::Start() {
    if (engine::UiButton* button = startButton.Get(); button && button->Get())
        startClick = button->Get()->OnClick.Connect([this] { StartLevel(); });
    if (engine::UiButton* button = closeButton.Get(); button && button->Get()) {
        closeClick = button->Get()->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    // Both buttons are connected by now, so the screen can be closed even without its records.
    if (!levelInfo || !info) return;
    ClinicTexts::Localize(title.Get(), levelNumberKey, {engine::FormatArg(levelInfo->order)});
    // The picture is the game's, not the level's own preview as on the card in the list.
    if (engine::UiImage* image = icon.Get(); image && !info->preview.empty()) image->SetSprite(info->preview);
    ShowRewards();
}

void LevelModal::ShowRewards() {
    // If the slot or one of the ids is missing, the level counts as not completed. The two records
    // themselves are not checked here, because Start has done so.
    const bool completed = slot && info->metaGameId && levelInfo->levelId &&
                           slot->TryCompletedLevel(info->metaGameId->Name(), levelInfo->levelId->Name());
    if (completed) {
        if (engine::SceneObject* block = rewardBlock.Get()) block->SetActive(false);
        return;
    }
    const std::string hard = RewardText(levelInfo->HardReward(), hardRewardFormat);
    const std::string soft = RewardText(levelInfo->SoftReward(), softRewardFormat);
    // The hard reward comes first: "+5" and "+100" are written as "+5 +100".
    ClinicTexts::Write(rewardText.Get(), hard + " " + soft);
}

bool LevelModal::CollectUpgradeValues(UpgradeValues& values) const {
    ModuleView* view = moduleView.Get();
    // No room view means no upgrades, not a failure: the level starts with an empty list.
    if (!view) return true;
    for (ModuleView* part : view->Submodules()) {
        ModuleController* controller = part ? part->Module() : nullptr;
        if (!controller) continue;
        for (IParam* param : controller->OrderedParams()) {
            const ParamId* id = param && param->Info() ? param->Info()->Id() : nullptr;
            // Ignored params are dropped before the search for repeats, so they may occur in
            // several parts without stopping the level.
            if (!id || std::find(ignoreSubmodulesParams.begin(), ignoreSubmodulesParams.end(), id) !=
                           ignoreSubmodulesParams.end())
                continue;
            // Ids are compared by address, against everything gathered so far from all the parts.
            // If one part gives a param and a later part gives the same one, the second find ends
            // the collection.
            const bool repeated =
                std::any_of(values.begin(), values.end(), [id](const auto& v) { return v.first == id; });
            if (repeated) {
                engine::Log::Error("The upgrade param " + id->Name() +
                                       " comes from two parts of the room; the level "
                                       "does not start",
                                   "LevelModal");
                // The values gathered up to here stay in the list, so the caller must not use it
                // after a false.
                return false;
            }
            values.emplace_back(id, param->Value());
        }
    }
    return true;
}

std::shared_ptr<std::map<std::string, float>> LevelModal::ConvertParams(const UpgradeValues& values) {
    auto converted = std::make_shared<std::map<std::string, float>>();
    for (const auto& [id, value] : values) {
        // The map is keyed by name, and emplace keeps the first entry: two different ids sharing a
        // name would leave only the value of the earlier one.
        if (id) converted->emplace(id->Name(), static_cast<float>(value));
    }
    return converted;
}

void LevelModal::StartLevel() {
    if (!info || !levelInfo || !locations || !metaGames) return;
    // Done before the params are checked, so the location stays owned even when a repeated param
    // then stops the start.
    if (!locations->IsOwned(info->locationId)) locations->Own(info->locationId);
    UpgradeValues values;
    // Leaves before any game data is set or the screen is hidden, so the player stays on this
    // screen.
    if (!CollectUpgradeValues(values)) return;
    // Read before the load is requested, while this is still the location the player starts from;
    // its name is empty when there is none.
    LocationController* current = locations->CurrentLocation().Value();
    const std::string currentName = current && current->Id() ? current->Id()->Name() : std::string();
    const std::string levelName = levelInfo->levelId ? levelInfo->levelId->Name() : std::string();
    // Has to precede LoadMetaGame, so that the level's data is in place when the load is
    // requested.
    metaGames->SetMetaGameData(info->metaGameId ? info->metaGameId->Name() : std::string(), currentName,
                               levelName, ConvertParams(values));
    if (CameraController* view = camera.Get()) view->SetFree(true);
    // Hiding may end this screen: what the rest needs is taken first.
    LocationsController& switcher = *locations;
    const LocationId* gameLocation = info->locationId;
    IAnalyticsController* reporter = analytics;
    // Below this line only locals are used, levelName being a copy of its own; anything new that
    // reads a member belongs above it.
    if (modal) modal->Hide();
    if (reporter) reporter->LogEventFirebase(StartLevelEventName, {{"ID", JsonValue(levelName)}});
    switcher.LoadMetaGame(gameLocation);
}

}  // namespace bw::minigame
