#include "GameWorld.h"

#include "core/time/TimeInfo.h"
#include "data/DataScope.h"
#include "engine/assets/SceneLoader.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/localization/Localizator.h"
#include "minigame/MiniGameSceneTypes.h"
#include "monetisation/ads/AdsRows.h"
#include "monetisation/analytics/AnalyticsRows.h"
#include "monetisation/purchases/PurchaseRows.h"
#include "scene/units/graphs/UnitGraphTypes.h"
#include "sdk/CurrencyConverter.h"
#include "sdk/analytics/MorvalithAnalitycs.h"
#include "sdk/consent/CountryDetector.h"
#include "sdk/purchases/Purchaser2.h"
#include "sdk/purchases/PurchaserRu.h"
#include "sdk/purchases/PurchaserRuSettings.h"
#include "ui/GameTypes.h"
#include "ui/audio/AudioControllerRow.h"
#include "ui/modals/InputControllerRow.h"
#ifdef BW_DEBUG_PANEL
#include "logic/debug/DebugCheats.h"
#include "monetisation/debug/AdsCheats.h"
#include "monetisation/debug/StoreCheats.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"
#include "ui/shop/debug/FeedbackCheats.h"
#endif

namespace bw::app {
namespace {

engine::TypeRegistry& GameTypesRegistered() {
    auto& types = engine::TypeRegistry::Shared();
    GameTypes::Register(types);
    minigame::MiniGameSceneTypes::Register(types);
    return types;
}

// A headless run has no player to ask: unless the data folder holds an answer of the consent manager, it
// answers as a player under the law who was asked and did not allow personalised ads.
std::optional<platform::GConsentAnswer> HeadlessConsent(const GameHost& host) {
    if (!host.IsHeadless()) return std::nullopt;
    return platform::GConsentAnswer{true, false, true};
}

// The rouble path talks to the run's web services: the payment server and the configuration host are
// theirs, over plain HTTP (the local services speak no HTTPS, so both configuration sources are the same
// address); no spreadsheet is published for this build, so its source is left empty.
void UseRoubleServices(const std::string& services) {
    PurchaserRuSettings settings = PurchaserRuSettings::Current();
    settings.paymentServer = services;
    settings.switchSources = {"", services + "/config.tsv", services + "/config.tsv"};
    settings.ReadBankKeys(engine::Resources(engine::Resources::DefaultRoot()),
                          PurchaserRuSettings::BankKeysAsset);
    PurchaserRuSettings::Set(std::move(settings));
    Purchaser2::SetRuPurchaserFactory(
        [](engine::SceneObject& object) -> IRuPurchaser* { return &object.AddComponent<PurchaserRu>(); });
}

platform::AdsConsentScript AdsConsentOf(const GameHost& host) {
    return platform::AdsConsentScript::Read(host.DataFolder().Path() / "korvenit" / "ads-consent.json")
        .value_or(platform::AdsConsentScript{});
}

}  // namespace

GameWorld::GameWorld(GameHost& host, GameWindow& window)
    : assets(engine::Resources::DefaultRoot(), GameTypesRegistered()),
      nativeSdk(host.DataFolder().Path()),
      analyticsFiles(host.DataFolder().Path()),
      socialSdk(&analyticsFiles),
      amplitude(analyticsFiles),
      firebaseApp(analyticsFiles),
      adjust(analyticsFiles),
      consentManager(host.DataFolder().Path(), HeadlessConsent(host)),
      adsConsent(consentManager, AdsConsentOf(host)),
      notifications(host.DataFolder().Path() / "notifications.jsonl"),
      consentTexts(Localizator::TryGetTable(ConsentTextTable::TableName).get(), DeviceLanguage()),
      ads(host.Loop(), platform::AdNetworkBehaviour::Read(engine::Resources(engine::Resources::DefaultRoot()),
                                                          platform::SimulatedAds::SettingsAsset)),
      store(host.DataFolder().Path(),
            platform::ProductCatalog::Read(engine::Resources(engine::Resources::DefaultRoot()),
                                           platform::ProductCatalog::DefaultAsset)),
      bank(host.DataFolder().Path(), &host.Http(), host.ServicesUrl()),
      graphNodes(engine::TypeRegistry::Shared(), graphValues),
      graphs(assets, graphNodes),
      world(host.Loop()),
      drawn(world, &window.Sprites()),
      taps(window.GetInput(), drawn.Camera(), &window.Events()),
      window(window),
      singletons(world, assets) {
    window.ShowWorld(&drawn);
    auto& services = world.Services();
    provided.push_back(services.Provide(window.Ui()));
    provided.push_back(services.Provide(window.Tweens()));
    provided.push_back(services.Provide(window.Sprites()));
    provided.push_back(services.Provide(window.Audio()));
    provided.push_back(services.Provide(assets));
    provided.push_back(services.Provide(host.Http()));
    provided.push_back(services.Provide(host.DataFolder()));
    provided.push_back(services.Provide(host.GetPreferences()));
    provided.push_back(services.Provide(host.Firebase()));
    provided.push_back(services.Provide(host.RemoteConfig()));
    provided.push_back(services.Provide(nativeSdk));
    provided.push_back(services.Provide(socialSdk));
    provided.push_back(services.Provide(amplitude));
    provided.push_back(services.Provide(firebaseApp));
    provided.push_back(services.Provide(adjust));
    provided.push_back(services.Provide(consentManager));
    provided.push_back(services.Provide(adsConsent));
    provided.push_back(services.Provide(browser));
    provided.push_back(services.Provide(notifications));
    provided.push_back(services.Provide(taps));
    provided.push_back(services.Provide<IConsentTexts>(consentTexts));
    provided.push_back(services.Provide(ads));
    provided.push_back(services.Provide(store));
    provided.push_back(services.Provide(bank));
    UnitGraphTypes::Register(graphNodes, graphValues);
    provided.push_back(services.Provide(graphs));
    provided.push_back(services.Provide(graphBus));
    // The pointer and keys, which the scenes' camera and the screens read, and the rows that layers above
    // the controllers add to the controller scope (the back key's among them).
    provided.push_back(services.Provide(window.GetInput()));
    provided.push_back(services.Provide(installers));
    lessons.on = host.LessonsOn();
    provided.push_back(services.Provide(lessons));
    AddPurchaseRows(installers);
    AddAdsRows(installers);
#ifdef BW_DEBUG_PANEL
    AddAnalyticsRows(installers, true);
#else
    AddAnalyticsRows(installers, false);
#endif
    InputControllerRow::Add(installers, window.GetInput());
    AudioControllerRow::Add(installers);
    // Headless, a form would wait for a tap that never comes: without a screen it reports an error and
    // the consent flow goes on without it.
    if (!host.IsHeadless()) adsConsent.SetUi(&window.Ui());
    // Headless, an ad has no screen and closes by itself when its countdown ends.
    if (!host.IsHeadless()) ads.SetUi(&window.Ui());
    // Headless, a purchase is answered by the store's script, or paid.
    if (!host.IsHeadless()) store.SetUi(&window.Ui());
    // Headless, a bank payment is answered by the bank's script, or paid.
    if (!host.IsHeadless()) bank.SetUi(&window.Ui());
    UseRoubleServices(host.ServicesUrl());
    CountryDetector::SetServiceHost(host.ServicesUrl());
    CurrencyConverter::SetServiceHost(host.ServicesUrl());
    MorvalithAnalitycs::SetServerUrl(host.ServicesUrl() + "/morvalith");
    MorvalithAnalitycs::SetTimeServiceHost(host.ServicesUrl());
    // The time server is one of the run's web services, whose address only the host knows.
    if (auto time = assets.Load<TimeInfo>("Game/Core/TimeInfo")) time->UseServices(host.ServicesUrl());
#ifdef BW_DEBUG_PANEL
    AddDebugPanel(window);
#endif
}

#ifdef BW_DEBUG_PANEL
// The debug panel comes first, kept across loads, so that its console has every line of the start-up.
void GameWorld::AddDebugPanel(GameWindow& window) {
    auto& services = world.Services();
    if (auto* overlay = window.Overlay()) provided.push_back(services.Provide(*overlay));
    installers.Add(DebugCheats::Row,
                   [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<DebugCheats>(); });
    installers.Add(StoreCheats::Row,
                   [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<StoreCheats>(); });
    installers.Add(AdsCheats::Row, [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<AdsCheats>(); });
    installers.Add(FeedbackCheats::Row,
                   [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<FeedbackCheats>(); });
    engine::SceneObject& panel = world.CreateObject("KorvenitGameplayTestSuite");
    panel.AddComponent<KorvenitGameplayTestSuite>();
    world.KeepAcrossLoads(panel);
}
#endif

GameWorld::~GameWorld() {
    window.ShowWorld(nullptr);
}

bool GameWorld::Load() {
    engine::SceneLoader loader(world, assets);
    if (!loader.Load(RootScene, engine::SceneLoader::Mode::Single)) return false;
    auto* data = world.FindComponent<DataScope>();
    if (!data) {
        engine::Log::Error(
            std::string(RootScene) + ".json has no data scope: the game has no records and no save",
            "GameWorld");
        return false;
    }
    if (!data->storage || !data->storage->IsInitialized()) {
        engine::Log::Error("The save storage could not be set up: the game cannot keep its progress",
                           "GameWorld");
        return false;
    }
    return true;
}

}  // namespace bw::app
