/*
 * Fills one TypeRegistry with the kinds of the game and of the engine by handing the same registry
 * to one list of types after another. Nothing is stored here, so the registry is all that the
 * calls share, and each list decides its own names and bases. The game's lists run first and the
 * engine's object lists last. A new list reaches the callers of this method only once its Register
 * call is added here.
 */
#include "ui/GameTypes.h"

#include "data/DataTypes.h"
#include "engine/audio/AudioObjectTypes.h"
#include "engine/graph/GraphObjectTypes.h"
#include "engine/nav/NavObjectTypes.h"
#include "engine/physics/PhysicsObjectTypes.h"
#include "engine/ui/UiObjectTypes.h"
#include "engine/world/WorldObjectTypes.h"
#include "framework/scene_tools/SceneUtilityTypes.h"
#include "logic/LogicTypes.h"
#include "monetisation/ads/AdsTypes.h"
#include "monetisation/analytics/AnalyticsTypes.h"
#include "monetisation/real_money/RealMoneyTypes.h"
#include "scene/SceneTypes.h"
#include "scene/interaction/InteractionTypes.h"
#include "scene/modules/ModuleInteractionTypes.h"
#include "sdk/SdkTypes.h"
#include "ui/KitTypes.h"
#include "ui/audio/AudioTypes.h"
#include "ui/clinic/ClinicTypes.h"
#include "ui/clinic/ModuleScreensTypes.h"
#include "ui/messages/MessagesTypes.h"
#include "ui/minigame/MiniGameScreensTypes.h"
#include "ui/modals/ModalTypes.h"
#include "ui/params/ParamsTypes.h"
#include "ui/remote_layout/RemoteLayoutTypes.h"
#include "ui/settings/SettingsTypes.h"
#include "ui/shop/BonusScreenTypes.h"
#include "ui/shop/ShopScreenTypes.h"
#include "ui/tutorial/TutorialTypes.h"
#include "ui/widgets/WidgetTypes.h"

namespace bw {

void GameTypes::Register(engine::TypeRegistry& registry) {
    DataTypes::Register(registry);
    LogicTypes::Register(registry);
    AdsTypes::Register(registry);
    AnalyticsTypes::Register(registry);
    InteractionTypes::Register(registry);
    ModuleInteractionTypes::Register(registry);
    SceneTypes::Register(registry);
    SdkTypes::Register(registry);
    RealMoneyTypes::Register(registry);
    ModalTypes::Register(registry);
    ModuleScreensTypes::Register(registry);
    KitTypes::Register(registry);
    // AudioTypes is a namespace with a free function, while KitTypes above is a class with a
    // static method; the call reads the same for both.
    AudioTypes::Register(registry);
    SettingsTypes::Register(registry);
    WidgetTypes::Register(registry);
    ParamsTypes::Register(registry);
    MessagesTypes::Register(registry);
    RemoteLayoutTypes::Register(registry);
    ShopScreenTypes::Register(registry);
    BonusScreenTypes::Register(registry);
    minigame::MiniGameScreensTypes::Register(registry);
    TutorialTypes::Register(registry);
    SceneUtilityTypes::Register(registry);
    ClinicTypes::Register(registry);
    // The engine's lists come after game lists such as KitTypes and AudioTypes, which already name
    // engine::Component as a base. They name it as a C++ type, not by a content name.
    engine::UiObjectTypes::Register(registry);
    engine::GraphObjectTypes::Register(registry);
    engine::AudioObjectTypes::Register(registry);
    engine::WorldObjectTypes::Register(registry);
    engine::NavObjectTypes::Register(registry);
    engine::PhysicsObjectTypes::Register(registry);
}

}  // namespace bw
