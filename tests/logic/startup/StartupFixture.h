#pragma once

#include <memory>
#include <string>

#include "TestPaths.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeInfo.h"
#include "core/trade/TradeInfo.h"
#include "data/DataScope.h"
#include "data/modules/BuildInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/io/DataFolder.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "foundation/persistence/Storage.h"
#include "framework/remote/RemoteData.h"
#include "logic/LogicTypes.h"
#include "logic/startup/ControllerScope.h"
#include "logic/startup/RemoteBalanceScope.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfigService.h"
#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitLocator.h"
#include "support/LoopFixture.h"
#include "support/TempFolder.h"

namespace bw::test {

// The SDK facade of a test: it reports initialized when the test says so.
// The SDK's start-up as the test tells it; every other member does nothing, as without an SDK object.
class TestSdk final : public DummyPlugin {
public:
    TestSdk() { KorvenitLocator::Register(*this); }
    ~TestSdk() override { KorvenitLocator::Unregister(*this); }
    Event<>& OnSdkInited() override { return inited; }
    bool IsSdkInited() const override { return isInited; }
    void Init() {
        isInited = true;
        inited.Raise();
    }

private:
    Event<> inited;
    bool isInited = false;
};

// A configuration table that the test marks ready.
class TestTable final : public RemoteData {
public:
    TestTable() : RemoteData("TestTable", nullptr) {}
    void Ready(bool fetched) { MarkReady(fetched); }
};

// The start-up chain in a world on the manual clock: the data scope on a save folder kept across runs,
// with the game's configuration assets and a table, and the remote balance scope under it. The remote
// configuration waits for the SDK's first fetch, which never comes, until its fallback ends it after
// RemoteBalanceController::DefaultTimeOut seconds; without the service it is complete at once.
class StartupFixture {
public:
    explicit StartupFixture(const std::filesystem::path& saves) : folder(saves) {
        LogicTypes::Register(engine::TypeRegistry::Shared());
        storage->securityKey = "startup-test";
        storage->initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        storage->security = 0;
        storage->Load();
    }
    ~StartupFixture() {
        if (storage->IsInitialized()) storage->SaveNow();
    }

    // The data scope with the assets, built as it wakes.
    DataScope& MakeData(bool withRemoteConfig = true) {
        auto& services = world.Services();
        provided.push_back(services.Provide(folder));
        provided.push_back(services.Provide(http));
        provided.push_back(services.Provide(assets));
        if (withRemoteConfig) {
            provided.push_back(services.Provide(firebase));
            provided.push_back(services.Provide(remoteConfig));
        }
        engine::SceneObject& object = world.CreateObject("DataScope");
        object.SetActive(false);
        auto& scope = object.AddComponent<DataScope>();
        scope.infos = Infos(keys, time, trade, build, table);
        scope.storage = storage;
        object.SetActive(true);
        return scope;
    }
    RemoteBalanceScope& MakeRemoteBalance(
        DataScope& data, bool waitForRemoteData,
        const std::string& controllerScope = "Game/Scopes/WaitingControllerScope") {
        engine::SceneObject& object = world.CreateObject("RemoteBalanceScope", &data.Object());
        object.SetActive(false);
        auto& scope = object.AddComponent<RemoteBalanceScope>();
        scope.waitForRemoteData = waitForRemoteData;
        scope.controllerScope = controllerScope;
        object.SetActive(true);
        return scope;
    }
    template <class... T>
    static std::vector<engine::AssetRef<engine::Asset>> Infos(const std::shared_ptr<T>&... assets) {
        return {engine::AssetRef<engine::Asset>(std::shared_ptr<engine::Asset>(assets))...};
    }
    ControllerScope* Controllers() const { return world.FindComponent<ControllerScope>(); }
    int64_t FrameCount() const { return frames.loop.GetTime().FrameCount(); }

    engine::ScopedCapture log;
    LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/content",
                                 engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::DataFolder folder;
    engine::HttpClient http{frames.scheduler.MainThread()};
    platform::FirebaseAnalytics firebase;
    platform::RemoteConfigService remoteConfig{http, frames.loop.GetTime(),
                                               "http://127.0.0.1:9/remote-config"};
    TestSdk sdk;
    std::shared_ptr<Storage> storage = std::make_shared<Storage>();
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{{"revenue_interval", "15"}});
    std::shared_ptr<TimeInfo> time = std::make_shared<TimeInfo>();
    std::shared_ptr<TradeInfo> trade = std::make_shared<TradeInfo>();
    std::shared_ptr<BuildInfo> build = std::make_shared<BuildInfo>();
    std::shared_ptr<TestTable> table = std::make_shared<TestTable>();
    std::vector<engine::Subscription> provided;
};

}  // namespace bw::test
