#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "data/economy/Bonuses.h"
#include "data/schedule/JobIds.h"
#include "data/schedule/JobInfo.h"
#include "engine/di/Container.h"
#include "engine/log/ScopedCapture.h"
#include "logic/schedule/JobController.h"
#include "platform/bank/BankPayments.h"
#include "platform/store/StoreScript.h"
#include "sdk/purchases/Purchaser2.h"
#include "sdk/purchases/PurchaserRu.h"
#include "sdk/purchases/PurchaserRuSettings.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/ManagerOfferUI.h"
#include "ui/shop/ManagerPuppyOfferUI.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/OffersTypeValidator.h"
#include "ui/shop/OffersUIController.h"
#include "ui/shop/OffersValidator.h"
#include "ui/shop/ParamCondition.h"
#include "ui/shop/RussianShopUnlockedUI.h"
#include "ui/shop/SkinOfferUI.h"

namespace bw {
namespace {

// The starter pack's offer on the HUD with the given interval, cap and switch.
std::string Pack(int interval, int cap, bool status = true) {
    return R"([{"name": "HUD", "types": [{"name": "Packs", "typePriority": 1, "typeMinInterval": 0, "offers": [
        {"name": "StarterPackOffer", "offerPriority": 1, "offerMinInterval": )" +
           std::to_string(interval) + R"(, "offer24HCapping": )" + std::to_string(cap) + R"(, "status": )" +
           (status ? "true" : "false") + "}]}]}]";
}

class OfferValidatorsTest : public test::OffersFixture {
protected:
    // The shipped starter pack offer of the HUD's UI scope.
    ManagerOfferUI& PackOffer() { return *world.FindComponent<ManagerHeadMedicalBuyOfferUI>(false); }
    void ShownAgo(double seconds) {
        offersSlot.SetImpression("StarterPackOffer", "TownClinic", time.Now().AddSeconds(-seconds));
    }
    engine::Container& Ui() {
        return *shown->Scope().Object().GetComponentInChildren<UIScope>()->GetContainer();
    }
};

// The minimum interval counts from the last show (about 1 s is left at 599 s); the daily cap counts shows
// in a day's window opened by the first show, reset by the first check a day later; limits of 0 or less
// do not apply; a switched-off offer is never allowed; an offer without remote settings has no limits.
TEST_F(OfferValidatorsTest, IntervalsAndDailyCapsFollowTheRemoteSettings) {
    StartOffers();
    ManagerOfferUI& pack = PackOffer();
    double remaining = 0;

    UseScreens(Pack(600, 0));
    EXPECT_TRUE(pack.TryIntervalExpired(remaining)) << "never shown";
    ShownAgo(599);
    EXPECT_FALSE(pack.TryIntervalExpired(remaining));
    EXPECT_NEAR(remaining, 1, 1e-3);
    EXPECT_FALSE(pack.IsAllowed());
    offersSlot.CleanOfferInfo("StarterPackOffer");
    ShownAgo(600);
    EXPECT_TRUE(pack.TryIntervalExpired(remaining));
    EXPECT_EQ(remaining, 0);

    offersSlot.CleanOfferInfo("StarterPackOffer");
    UseScreens(Pack(0, 2));
    ShownAgo(2 * 3600);
    ShownAgo(3600);
    EXPECT_FALSE(pack.IsDayCapExpired()) << "two shows within the day";
    offersSlot.CleanOfferInfo("StarterPackOffer");
    ShownAgo(86400);
    ShownAgo(86400 - 3600);
    EXPECT_TRUE(pack.IsDayCapExpired()) << "a day after the window opened";
    EXPECT_EQ(pack.GetImpressionInfo()->TotalImpressionCount(), 0);
    pack.SaveImpression();
    EXPECT_EQ(pack.GetImpressionInfo()->FirstShowTime().Value(), time.Now()) << "a new window opens";

    for (const auto& [interval, cap] : {std::pair{0, 0}, std::pair{-5, -1}}) {
        UseScreens(Pack(interval, cap));
        ShownAgo(1);
        ShownAgo(0);
        EXPECT_TRUE(pack.IsAllowed()) << interval << " " << cap;
    }
    UseScreens(Pack(0, 0, false));
    EXPECT_FALSE(pack.IsEnabled());
    EXPECT_FALSE(pack.IsAllowed());
    UseScreens(R"([{"name": "HUD", "types": []}])");
    EXPECT_EQ(pack.CurrentOffer(), nullptr);
    EXPECT_TRUE(pack.IsEnabled());
    EXPECT_TRUE(pack.IsAllowed());
}

// An offer for players of the running version only: a player who began with an older version gets it in
// the one-time set, once.
TEST_F(OfferValidatorsTest, AnOfferForNewPlayersIsMarkedShownForPlayersOfOlderVersions) {
    StartOffers();
    PackOffer().SaveIsOldAplicationVersion();
    EXPECT_FALSE(PackOffer().IsShownImpression());
    playerSlot.SaveVersion("1.0");
    PackOffer().SaveIsOldAplicationVersion();
    PackOffer().SaveIsOldAplicationVersion();
    EXPECT_TRUE(PackOffer().IsShownImpression());
    EXPECT_EQ(offersSlot.oneTimeOffers, std::vector<std::string>{"StarterPackOffer"});
}

// A manager offer applies once the location saw its event as often as the remote key asks (a key that is
// not a number asks nothing), while the lot is on and the manager not owned; its screen gets the offer.
TEST_F(OfferValidatorsTest, AManagerOfferNeedsItsEventCountItsLotAndNoOwnedManager) {
    struct Case {
        const char* name;
        const char* keyValue;  // nullptr: the key is not listed
        int events;
        bool lotOn;
        bool managerOwned;
        bool applies;
    };
    const Case cases[] = {
        {"two of three events", "3", 2, true, false, false},
        {"the third event", "3", 3, true, false, true},
        {"a key that is no number", "many", 0, true, false, true},
        {"no key", nullptr, 5, true, false, false},
        {"the lot switched off", "0", 0, false, false, false},
        {"the manager owned", "0", 0, true, true, false},
    };
    StartOffers();
    UseScreens(Pack(0, 0));
    KeyInfo* key = nullptr;
    ASSERT_TRUE(keys->TryGet("starter_pack_offer_events", key));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.keyValue) key->UpdateValue(c.keyValue);
        PackOffer().eventCountParamKey = c.keyValue ? "starter_pack_offer_events" : "unlisted_key";
        remoteShop->FetchData("shop", std::string(R"({"IapGroups": [{"groupId": "packs", "iaps": [)"
                                                  R"({"key": "starter_pack", "status": )") +
                                          (c.lotOn ? "true" : "false") + "}]}]}");
        shown->Location().Slot().locationEvents.Get("KitchenFire", true)->SetValue(c.events);
        if (c.managerOwned) {
            const Bonus* income = nullptr;
            ASSERT_TRUE(Bonuses::TryGet("DoubleIncome", income));
            Ui().Resolve<BonusesController>().Activate(*income);
        }
        const OfferInfo* offer = nullptr;
        EXPECT_EQ(PackOffer().TryGet(offer), c.applies);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->Name(), "StarterPackOffer");
        if (!c.applies) continue;
        const ModalData data = PackOffer().GetData();
        ASSERT_TRUE(data.Info());
        ASSERT_EQ(data.Arg().size(), 1u);
        const auto* info = static_cast<const OfferModalInfo*>(data.Arg()[0].Object());
        EXPECT_EQ(info->OfferName(), "StarterPackOffer");
        EXPECT_EQ(info->TypeOffer(), "Packs");
        EXPECT_EQ(info->Category(), StoreCategory::Offers);
        EXPECT_TRUE(info->IsTravel());
        EXPECT_EQ(info->Money(), nullptr) << "no remote price variant";
    }
}

// The night's offer applies from a start of its show job at the shown location until it is shown, so
// once per start; another job's start, or one while the location is not shown, clears it.
TEST_F(OfferValidatorsTest, ThePuppyOfferAppliesOncePerStartOfItsJobAtTheShownLocation) {
    StartOffers();
    auto& night = *world.FindComponent<ManagerPuppyPriceOfferUI>(false);
    const JobId* sleep = nullptr;
    const JobId* lunch = nullptr;
    ASSERT_TRUE(JobIds::TryGet("Sleep", sleep));
    ASSERT_TRUE(JobIds::TryGet("Lunch", lunch));
    const LocationId* town = shown->Location().Id();
    JobInfo sleepInfo(town, sleep, engine::TimeSpan(), engine::TimeSpan());
    JobInfo lunchInfo(town, lunch, engine::TimeSpan(), engine::TimeSpan());
    JobController sleeping(sleepInfo);
    JobController eating(lunchInfo);
    const OfferInfo* offer = nullptr;
    shown->Location().Absence().SetPresence(true);

    EXPECT_FALSE(night.TryGet(offer)) << "no job started yet";
    night.CheckFinishedJob(sleeping);
    EXPECT_TRUE(night.TryGet(offer));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Name(), "NightShiftOffer");
    ASSERT_TRUE(night.GetData().Info());
    EXPECT_FALSE(night.TryGet(offer)) << "shown once for this start";

    night.CheckFinishedJob(sleeping);
    night.CheckFinishedJob(eating);
    EXPECT_FALSE(night.IsActiveOffer());
    night.CheckFinishedJob(sleeping);
    ASSERT_TRUE(night.IsActiveOffer());
    night.paramConditions[0].value = 1e12;
    EXPECT_FALSE(night.TryGet(offer)) << "the clinic's money fails the condition";
    night.paramConditions[0].value = 0;
    shown->Location().Absence().SetPresence(false);
    night.CheckFinishedJob(sleeping);
    EXPECT_FALSE(night.IsActiveOffer()) << "started while the location is not shown";
}

// The chest offer applies while the cooks or the cleaners have at most one unlocked skin, once a kitchen
// fire or a laundry flood has struck; with two skins in each group it does not. Its screen gets the chest
// and the chest's price.
TEST_F(OfferValidatorsTest, TheSkinChestOfferAppliesWhileAStaffGroupLacksSkins) {
    StartOffers();
    auto& chest = *world.FindComponent<SkinPriceOfferUI>(false);
    const OfferInfo* offer = nullptr;
    EXPECT_FALSE(chest.TryGet(offer)) << "no event yet";
    ASSERT_TRUE(offer);
    shown->Location().Slot().locationEvents.Get("LaundryFlood", true)->SetValue(1);
    EXPECT_TRUE(chest.TryGet(offer)) << "each group has its one classic skin";

    auto& skins = Ui().Resolve<SkinsController>();
    for (const SkinInfo* skin : skinsInfo->All()) {
        if (skin->Id() == "ChefsBistro" || skin->Id() == "CleanersSpring") {
            ASSERT_TRUE(skins.TryUnlockSkin(*skin));
        }
    }
    EXPECT_FALSE(chest.TryGet(offer)) << "two skins in each group";
    const ModalData data = chest.GetData();
    ASSERT_TRUE(data.Info());
    ASSERT_EQ(data.Arg().size(), 2u);
    const auto* info = static_cast<const OfferModalInfo*>(data.Arg()[1].Object());
    ASSERT_TRUE(info->Money());
    EXPECT_EQ(info->Money()->Amount(), 30);
    EXPECT_EQ(info->Category(), StoreCategory::SkinChests);
}

// A validator of the tests: a fixed answer for one offer name, counting its shows.
class FixedValidator final : public IOfferValidator {
public:
    FixedValidator(OfferInfo offer, const ModalInfo* screen, bool throws = false)
        : offer(std::move(offer)), screen(screen), throws(throws) {}
    bool TryGet(const OfferInfo*& answer) override {
        if (throws) throw std::runtime_error("validator broke");
        answer = &offer;
        return true;
    }
    ModalData GetData() override {
        ++shows;
        return ModalData(screen, {});
    }
    void SaveImpression() override { ++saved; }

    OfferInfo offer;
    const ModalInfo* screen;
    bool throws;
    int shows = 0;
    int saved = 0;
    engine::Lifetime life;
};

// The choice tries the type of priority 1 before that of 2, and of two validators of one offer shows the
// first; a validator that throws while counting is logged and the count reached so far decides.
TEST_F(OfferValidatorsTest, TheChoiceFollowsTypePriorityAndTheFirstValidatorOfAnOffer) {
    UseKeys({{"offers_inactivity_interval", "30"}, {"global_offers_min_interval", "60"}});
    StartOffers();
    UseScreens(R"([{"name": "HUD", "types": [
        {"name": "Later", "typePriority": 2, "typeMinInterval": 0, "offers": [
            {"name": "Second", "offerPriority": 1, "offerMinInterval": 0, "offer24HCapping": 0, "status": true}]},
        {"name": "First", "typePriority": 1, "typeMinInterval": 0, "offers": [
            {"name": "Chosen", "offerPriority": 1, "offerMinInterval": 0, "offer24HCapping": 0, "status": true}]}]}])");
    const ModalInfo* screen = FindOfferScreen(modalsInfo.get(), "StarterPackOffer");
    ASSERT_TRUE(screen);
    FixedValidator second({"Second", 1, 0, 0, true}, screen);
    FixedValidator chosen({"Chosen", 1, 0, 0, true}, screen);
    FixedValidator chosenToo({"Chosen", 1, 0, 0, true}, screen);
    FixedValidator broken({"Chosen", 1, 0, 0, true}, screen, true);
    engine::Container& ui = Ui();
    OffersUIController choice(ui.Resolve<OffersValidator>(), ui.Resolve<OffersTypeValidator>(),
                              ui.Resolve<IModalsController>(),
                              {{&second, second.life.Ref()},
                               {&chosen, chosen.life.Ref()},
                               {&chosenToo, chosenToo.life.Ref()},
                               {&broken, broken.life.Ref()}});
    choice.OnValidateHandler("HUD");
    frames.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "StarterPackOffer(1)"}));
    EXPECT_EQ(chosen.shows, 1);
    EXPECT_EQ(chosenToo.shows + second.shows, 0);
    EXPECT_NE(Errors().find("Error offers counting validator broke"), std::string::npos) << Errors();

    PressBack();
    Idle(1);
    EXPECT_EQ(chosen.saved, 1);
    EXPECT_TRUE(offersSlot.OfferTypes().contains("First"));
    EXPECT_FALSE(offersSlot.OfferTypes().contains("Later"));

    FixedValidator onlyBroken({"Chosen", 1, 0, 0, true}, screen, true);
    OffersUIController none(ui.Resolve<OffersValidator>(), ui.Resolve<OffersTypeValidator>(),
                            ui.Resolve<IModalsController>(),
                            {{&onlyBroken, onlyBroken.life.Ref()}, {&chosen, chosen.life.Ref()}});
    none.OnValidateHandler("HUD");
    frames.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)"})) << "counting stopped at the throw";
}

// Missing 30 crystals with packs of 25, 50 and 100: the 50 pack when its interval allows, else the 100
// pack, else the request is dropped; a request of 0 or fewer crystals or without a type is none. The
// screen gets the pack's offer, and the request is used up.
TEST_F(OfferValidatorsTest, ACrystalsOfferTakesTheFirstAllowedPackThatCoversTheMissingCrystals) {
    StartOffers();
    UseScreens(R"([{"name": "HUD", "types": [{"name": "Crystals", "typePriority": 1, "typeMinInterval": 0,
        "offers": [
        {"name": "Pack25", "offerPriority": 1, "offerMinInterval": 600, "offer24HCapping": 0, "status": true},
        {"name": "Pack50", "offerPriority": 1, "offerMinInterval": 600, "offer24HCapping": 0, "status": true},
        {"name": "Pack100", "offerPriority": 1, "offerMinInterval": 600, "offer24HCapping": 0, "status": true}]}]}])");
    auto& crystals = world.CreateObject("Crystals").AddComponent<BuildCloseCrystalsPriceOfferUI>();
    crystals.typeOffer = "Crystals";
    crystals.offerModalName = "CrystalsOffer";
    for (const auto& [name, amount] : {std::pair{"Pack25", 25.0}, {"Pack50", 50.0}, {"Pack100", 100.0}}) {
        CrystalOfferInfo pack;
        pack.offerName = name;
        pack.amount = amount;
        crystals.offers.push_back(std::move(pack));
    }
    Ui().Inject(crystals);
    const OfferInfo* offer = nullptr;

    crystals.RegisteringShowRequest("Crystals", 0);
    crystals.RegisteringShowRequest(" ", 30);
    EXPECT_FALSE(crystals.Request());
    EXPECT_FALSE(crystals.TryGet(offer));

    struct Case {
        const char* name;
        std::vector<const char*> shownRecently;
        const char* offered;  // nullptr: none, and the request is dropped
    };
    const Case cases[] = {
        {"the 50 pack", {}, "Pack50"},
        {"the 50 pack shown recently", {"Pack50"}, "Pack100"},
        {"both shown recently", {"Pack50", "Pack100"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offersSlot.offers.clear();
        for (const char* recent : c.shownRecently) offersSlot.SetImpression(recent, "TownClinic", time.Now());
        crystals.RegisteringShowRequest("Crystals", 30);
        const bool offered = crystals.TryGet(offer);
        EXPECT_EQ(offered, c.offered != nullptr);
        if (!c.offered) {
            EXPECT_FALSE(crystals.Request());
            continue;
        }
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->Name(), c.offered);
        EXPECT_TRUE(crystals.Request()) << "the request stays until the screen is made";
        const ModalData data = crystals.GetData();
        ASSERT_TRUE(data.Info());
        const auto* info = static_cast<const OfferModalInfo*>(data.Arg().at(0).Object());
        EXPECT_EQ(info->OfferName(), c.offered);
        EXPECT_FALSE(info->IsTravel());
        EXPECT_FALSE(crystals.Request());
        crystals.SaveImpression();
        EXPECT_TRUE(offersSlot.Offers().contains(c.offered));
    }
}

// A store priced in roubles, so that the purchase layer opens the rouble path: its bank library's stand-in
// and the local payment server take the part of the bank.
class RoubleStoreTest : public OfferValidatorsTest {
protected:
    RoubleStoreTest() {
        platform::CatalogProduct crystals;
        crystals.id = "crystals";
        crystals.prices.emplace("RUB", *platform::Decimal::Parse("99.00"));
        crystals.title = crystals.description = "crystals";
        storeCatalog.products.push_back(std::move(crystals));
        std::filesystem::create_directories(storeFolder / "store");
        std::ofstream(storeFolder / "store" / platform::StoreScript::FileName)
            << R"({"currency": "RUB", "latency": 0.1})";
        PurchaserRuSettings settings;
        settings.paymentServer = services.Url("");
        settings.switchSources = {services.Url("/config.tsv"), services.Url("/config.tsv"),
                                  services.Url("/config.tsv")};
        settings.terminalKey = "1234567890123";
        settings.publicKey = std::string(388, 'A') + "IDAQ";
        settings.applicationId = "lane.brightward";
        PurchaserRuSettings::Set(settings);
        Purchaser2::SetRuPurchaserFactory(
            [](engine::SceneObject& object) -> IRuPurchaser* { return &object.AddComponent<PurchaserRu>(); });

        auto offerRows = locationRows;
        locationRows = [this, offerRows](engine::ContainerBuilder& builder, LocationController& location) {
            offerRows(builder, location);
            builder.RegisterInstance(*purchaser);
        };
    }
    ~RoubleStoreTest() override {
        // The rouble path ends before its bank and the settings go.
        EndStore();
        Purchaser2::SetRuPurchaserFactory(nullptr);
        PurchaserRuSettings::Set(original);
    }
    // Frames until the rouble path has started; the payment server answers in real time.
    bool RoublesOpen() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!purchaser->IsRuStoreInitialized() && std::chrono::steady_clock::now() < deadline) {
            frames.Frame(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return purchaser->IsRuStoreInitialized();
    }

    PurchaserRuSettings original = PurchaserRuSettings::Current();
    engine::Subscription providedHttp = world.Services().Provide(http);
    test::TempFolder bankFolder;
    platform::BankPayments bank{bankFolder.Path(), &http, services.Url("")};
    engine::Subscription providedBank = world.Services().Provide(bank);
};

// Once the rouble path has opened, the idle HUD announces it, first of all offers, and once per
// installation: a later announcement, even one made anew, finds the saved mark; switched off remotely, it
// is never announced.
TEST_F(RoubleStoreTest, TheRoubleStoreIsAnnouncedOnceAfterItOpens) {
    UseKeys({{"offers_inactivity_interval", "1"}, {"global_offers_min_interval", "1"}});
    StartOffers();
    ASSERT_TRUE(RoublesOpen()) << Errors();
    auto& notice = *world.FindComponent<RussianShopUnlockedUI>(false);
    const std::string store = R"([{"name": "HUD", "types": [{"name": "Store", "typePriority": 0,
        "typeMinInterval": 0, "offers": [{"name": "RussianShopUnlocked", "offerPriority": 1,
        "offerMinInterval": 0, "offer24HCapping": 0, "status": )";
    const OfferInfo* offer = nullptr;
    UseScreens(store + "false}]}]}]");
    EXPECT_FALSE(notice.TryGet(offer)) << "switched off";
    UseScreens(store + "true}]}]}]");
    EXPECT_TRUE(notice.TryGet(offer));

    Offers().Subscribe(true);
    Idle(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "RussianShopUnlocked(1)"})) << Errors();
    EXPECT_EQ(preferences.GetInt(RussianShopUnlockedUI::ShowedKey), 1);
    PressBack();
    Idle(5);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"}) << "announced once";
    EXPECT_FALSE(notice.TryGet(offer));
    auto& again = world.CreateObject("Again").AddComponent<RussianShopUnlockedUI>();
    again.offerName = "RussianShopUnlocked";
    Ui().Inject(again);
    EXPECT_FALSE(again.TryGet(offer)) << "the mark is saved";
}

// The same store priced in dollars: the rouble path never opens, so nothing is announced.
class DollarStoreTest : public RoubleStoreTest {
protected:
    DollarStoreTest() {
        storeCatalog.products[0].prices = {{"USD", *platform::Decimal::Parse("1.99")}};
        std::ofstream(storeFolder / "store" / platform::StoreScript::FileName) << R"({"latency": 0.1})";
    }
};

TEST_F(DollarStoreTest, NoRoubleAnnouncementWithoutTheRoubleStore) {
    UseKeys({{"offers_inactivity_interval", "1"}, {"global_offers_min_interval", "1"}});
    StartOffers();
    Offers().Subscribe(true);
    Idle(3);
    EXPECT_FALSE(purchaser->IsRuStoreInitialized());
    const OfferInfo* offer = nullptr;
    EXPECT_FALSE(world.FindComponent<RussianShopUnlockedUI>(false)->TryGet(offer));
    EXPECT_EQ(preferences.GetInt(RussianShopUnlockedUI::ShowedKey), 0);
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "RussianShopUnlocked(1)"), 0) << Errors();
}

// The relations of a condition on a location param; an operator outside the list fails with its error.
TEST(ParamConditionTest, EachOperatorComparesTheParamWithTheValue) {
    struct Case {
        RelationOperator relation;
        double value, param;
        bool passes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {RelationOperator::Greater, 5, 5, false},       {RelationOperator::Greater, 5, 5.1, true},
        {RelationOperator::GreaterOrEqual, 5, 5, true}, {RelationOperator::Less, 5, 5, false},
        {RelationOperator::LessOrEqual, 5, 5, true},    {RelationOperator::Equal, nan, nan, true},
        {RelationOperator::Equal, 5, 5.1, false},       {RelationOperator::NotEqual, 5, 5.1, true},
    };
    for (const Case& c : cases) {
        ParamCondition condition;
        condition.relation = c.relation;
        condition.value = c.value;
        EXPECT_EQ(condition.IsPassed(c.param), c.passes) << static_cast<int>(c.relation) << " " << c.param;
    }
    engine::ScopedCapture log;
    ParamCondition unknown;
    unknown.relation = static_cast<RelationOperator>(9);
    EXPECT_FALSE(unknown.IsPassed(5));
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "Operator '9' is not implemented");
}

}  // namespace
}  // namespace bw
