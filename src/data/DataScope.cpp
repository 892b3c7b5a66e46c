/*
 * Builds the game's root container and then opens the save storage. Configure registers the
 * platform services, the configuration assets and the storage while the container is still being
 * put together, and leaves a callback for the work that needs it finished. That callback,
 * FinishContainer, looks up the data folder, declares the slot kinds and the local save target,
 * and ends the storage's initialization. An absent platform service or an empty asset reference is
 * skipped; an absent storage is logged.
 */
#include "data/DataScope.h"

#include <string>

#include "core/remote/FirebaseRemoteData.h"
#include "core/remote/RemoteBalanceSlot.h"
#include "core/time/TimeSlot.h"
#include "core/trade/IShopPriceVariants.h"
#include "core/trade/TradeSlot.h"
#include "data/AnalyticsSlot.h"
#include "data/PlayerSlot.h"
#include "data/TutorialSlot.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/BonusesSlot.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/PurchasesSlot.h"
#include "data/economy/SkinsSlot.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsSlot.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/modules/PremiumModulesSlot.h"
#include "data/profiles/ProfilesSlot.h"
#include "data/research/ResearchesSlot.h"
#include "data/units/UnitsSlot.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/DemangledName.h"
#include "foundation/persistence/LocalDistributor.h"
#include "framework/remote/RemoteData.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/LocalNotificationPlugin.h"
#include "platform/RemoteConfigService.h"

namespace bw {
namespace {

template <class T>
void AddUnique(Storage::Initializer& initializer) {
    initializer.AddSlot<T>([] { return std::make_unique<T>(); });
}

// The factory's signature sets this apart from AddUnique: it takes a string, here ignored, because
// one kind can have several slots.
template <class T>
void AddNamed(Storage::Initializer& initializer) {
    initializer.AddSlot<T>([](const std::string&) { return std::make_unique<T>(); });
}

// A service the world lacks is simply not registered, so its users need TryResolve, as
// FinishContainer does for the data folder.
template <class T>
void RegisterProvided(engine::ContainerBuilder& builder, const engine::WorldServices& services) {
    if (T* service = services.Find<T>()) builder.RegisterInstance(*service);
}

}  // namespace

void DataScope::AddSlots(Storage::Initializer& initializer) {
    AddUnique<RemoteBalanceSlot>(initializer);
    AddUnique<PurchasesSlot>(initializer);
    AddUnique<TradeSlot>(initializer);
    AddUnique<TimeSlot>(initializer);
    AddUnique<AdsSlot>(initializer);
    AddUnique<AnalyticsSlot>(initializer);
    AddUnique<OffersSlot>(initializer);
    AddUnique<LocationsSlot>(initializer);
    AddUnique<UnitsSlot>(initializer);
    AddUnique<ProfilesSlot>(initializer);
    AddUnique<BonusesSlot>(initializer);
    AddUnique<TutorialSlot>(initializer);
    AddUnique<SkinsSlot>(initializer);
    AddUnique<PlayerSlot>(initializer);
    // Uses Fresh() instead of the default constructor, so AddNamed does not fit this kind.
    initializer.AddSlot<LocationSlot>([](const std::string&) { return LocationSlot::Fresh(); });
    AddNamed<LocationTimeSlot>(initializer);
    AddUnique<PremiumModulesSlot>(initializer);
    AddUnique<MetaGamesSlot>(initializer);
    AddUnique<ResearchesSlot>(initializer);
}

void DataScope::Configure(engine::ContainerBuilder& builder) {
    RegisterPlatform(builder);
    for (const auto& info : infos) {
        engine::Asset* asset = info.Get();
        if (!asset) continue;
        // The key is the object's run-time class, so an asset is found by its own type and not as
        // engine::Asset. The pointer is stored untyped, and dynamic_cast to void* gives the start
        // of the whole object, which under multiple inheritance can differ from the address of its
        // Asset part. The shared pointer made from info.Shared() keeps the asset alive.
        builder.RegisterInstance(std::type_index(typeid(*asset)), engine::DemangledName(typeid(*asset)),
                                 std::shared_ptr<void>(info.Shared(), dynamic_cast<void*>(asset)));
        if (auto table = std::dynamic_pointer_cast<RemoteData>(info.Shared())) {
            builder.RegisterInstance(std::move(table));
        } else if (auto remote = std::dynamic_pointer_cast<FirebaseRemoteData>(info.Shared())) {
            builder.RegisterInstance(std::move(remote));
        }
        // Tested on its own, so a table can also serve as price variants; the two tests above
        // exclude each other, with RemoteData first.
        if (auto variants = std::dynamic_pointer_cast<IShopPriceVariants>(info.Shared()))
            builder.RegisterInstance(std::move(variants));
    }
    if (storage) builder.RegisterInstance(storage.Shared());
    // The callback captures this scope, which therefore has to exist until the container is built.
    builder.RegisterBuildCallback([this](engine::Container& container) { FinishContainer(container); });
}

void DataScope::RegisterPlatform(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(GetWorld().Loop());
    const engine::WorldServices& services = GetWorld().Services();
    RegisterProvided<engine::HttpClient>(builder, services);
    RegisterProvided<engine::DataFolder>(builder, services);
    RegisterProvided<engine::Preferences>(builder, services);
    RegisterProvided<platform::FirebaseAnalytics>(builder, services);
    RegisterProvided<platform::RemoteConfigService>(builder, services);
    RegisterProvided<platform::LocalNotificationPlugin>(builder, services);
}

void DataScope::FinishContainer(engine::Container& container) {
    if (!storage) {
        engine::Log::Error("The data scope has no storage: nothing can be saved", ScopeName());
        return;
    }
    auto* folder = container.TryResolve<engine::DataFolder>();
    // The slot kinds and the save target are both declared before InitEnd, since loading the slot
    // files needs to know what to read and from where.
    auto initializer = storage->InitBegin();
    AddSlots(initializer);
    // The game's frames never wait for the device: a pass that finds the previous one still writing (a
    // busy disk, or a headless run many times faster than real time) leaves its slots for the next one.
    initializer.AddDistributor(std::make_unique<LocalDistributor>(
        SavePeriodSeconds, SlotExtension, folder ? folder->Path() : "", LocalDistributor::BusyPass::Skip));
    initializer.InitEnd();
}

}  // namespace bw
