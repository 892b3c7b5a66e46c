#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TraderBehaviour.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/params/IParam.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "data/units/UnitsInfo.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "ui/clinic/quests/FirstHealedPatientsModal.h"
#include "ui/clinic/quests/FirstHealedPatientsUI.h"
#include "ui/clinic/quests/FirstPatientsRules.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/ShopFixture.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

const LocationId* Location(const char* name) {
    const LocationId* id = nullptr;
    EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
    return id;
}

// Without its multiplied label a successful purchase would not close the screen: the shipped screen has one.
TEST(FirstPatientsContentTest, TheShippedScreenHasItsMultipliedLabel) {
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Game/UI/Modals/FirstPatients.json");
    ASSERT_TRUE(file);
    const nlohmann::json screen = nlohmann::json::parse(file);
    const nlohmann::json* modal = nullptr;
    for (const auto& component : screen.at("components")) {
        if (component.value("$type", "") == "Game.UI.Clinic.FirstHealedPatientsModal") modal = &component;
    }
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->value("multipliedLabel", "").empty());
}

// The remote crystal price, and what each remote mode shows.
TEST(FirstPatientsRulesTest, RemotePriceAndButtonModes) {
    struct Price {
        const char* text;
        int price;
    };
    for (const Price& c : {Price{"7", 7}, Price{"50%", 0}, Price{"250%", 2}, Price{"seven", 0}, Price{"", 0}})
        EXPECT_EQ(FirstPatientsRules::CrystalPrice(c.text), c.price) << c.text;

    struct Mode {
        int mode;
        bool applied;
        bool info;
        std::optional<bool> ads;
        std::optional<bool> crystals;
    };
    const Mode modes[] = {{0, true, false, false, false},
                          {1, false, true, true, true},
                          {2, false, true, false, std::nullopt},
                          {3, false, true, std::nullopt, false},
                          {5, false, true, std::nullopt, std::nullopt},
                          {-1, false, true, std::nullopt, std::nullopt}};
    for (const Mode& c : modes) {
        const FirstPatientsRules::ButtonMode shown = FirstPatientsRules::Mode(c.mode);
        EXPECT_EQ(shown.applied, c.applied) << c.mode;
        EXPECT_EQ(shown.info, c.info) << c.mode;
        EXPECT_EQ(shown.ads, c.ads) << c.mode;
        EXPECT_EQ(shown.crystals, c.crystals) << c.mode;
    }
}

// The first clinic's HUD with a trader of the clinic's money: the reward screen is opened as the offer
// opens it, with a reward of 60 after one discharged patient.
class FirstPatientsScreenTest : public test::ShopFixture {
protected:
    ~FirstPatientsScreenTest() override {
        if (traderObject) world.Destroy(*traderObject);
    }
    void Open(std::vector<KeyInfo> keys = {}) {
        remoteKeys = std::make_shared<RemoteBalanceKeysInfo>(std::move(keys));
        StartShop(
            "key\tEnglish\nshop_price\t{0}\nfirst_patients_healed\tHealed <color={0}>{1}</color>\n"
            "first_patients_need\t<color={0}>{1}</color> more\nfirst_patients_multiplied\tReward {0}\n"
            "bank_multiply_video\tx{1} {0}\nbank_multiply_crystals\tx{1} for {0}\n");
        traderObject = &world.CreateObject("Trade");
        traderObject->AddComponent<TraderBehaviour>(std::make_unique<ParamTrader>());
        shown->Scope().GetContainer()->InjectObject(*traderObject);
        frames.Frame();
        FirstPatientsReward reward;
        reward.reward = std::make_shared<MoneyParam>(ParamIds::MoneySoft(), 60);
        reward.patientsExitCount = 1;
        ASSERT_TRUE(Modals().Show<FirstHealedPatientsModal>({ModalArgument::Hold(std::move(reward))}));
        frames.Frame();
        ASSERT_TRUE(Screen()) << Errors();
        TakeEvents();
    }
    FirstHealedPatientsModal* Screen() { return world.FindComponent<FirstHealedPatientsModal>(false); }
    double Money() {
        IParam* money = nullptr;
        shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money);
        return money ? money->Value() : 0;
    }
    static std::string TextOf(const engine::Handle<engine::UiText>& label) {
        engine::Text* text = label.Get() ? label.Get()->Get() : nullptr;
        return text ? text->PlainText() : "?";
    }
    // The multiply buttons shown, by their multiplier, price kind and crystal price ("x3 Hard 5").
    std::vector<std::string> Buttons() {
        std::vector<std::string> shownButtons;
        for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
            UiTradeButton* button = entry.button.Get();
            if (!button || !button->Object().ActiveSelf()) continue;
            const IMoney* price = button->Get()->Money();
            std::string line =
                "x" + std::to_string(static_cast<int>(entry.multiplier)) + " " + price->Currency();
            if (price->Currency() == MoneyHard::CurrencyName)
                line += " " + std::to_string(static_cast<int>(price->Amount()));
            shownButtons.push_back(line);
        }
        return shownButtons;
    }
    bool Pay(const char* currency, bool success = true) {
        for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
            TradeButton* trade = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
            if (trade && trade->Money()->Currency() == currency) {
                trade->OnTraded().Raise(trade->Money(), success);
                frames.RunFor(1);
                return true;
            }
        }
        return false;
    }
    void PressBack() {
        screen.script.KeyDown(engine::Key::Escape);
        screen.input.Update();
        frames.RunFor(1);
    }

    engine::SceneObject* traderObject = nullptr;
};

// The discharges the next clinic asks: the next listed location's requirement, 1 in the last listed one
// and in one that is not listed; the missing count never goes below 0 nor above the total.
TEST_F(FirstPatientsScreenTest, TheNextLocationsRequirementAndWhatIsMissing) {
    EXPECT_EQ(FirstPatientsRules::NeedHealed(*locations, Location("TownClinic")), 150);
    EXPECT_EQ(FirstPatientsRules::NeedHealed(*locations, Location("HillsideSanatorium")), 1);
    EXPECT_EQ(FirstPatientsRules::NeedHealed(*locations, Location("HypnotherapyGame")), 1);

    struct Case {
        int total;
        double healed;
        int missing;
    };
    for (const Case& c : {Case{150, 1, 149}, Case{150, 0.5, 149}, Case{1, 3, 0}, Case{10, -5, 10}}) {
        EXPECT_EQ(FirstPatientsRules::Missing(c.total, c.healed), c.missing) << c.total << " " << c.healed;
    }
}

// The screen shows the discharges, those the next clinic still asks with the bar towards it, and the
// reward. Closing it pays the plain reward once and reports it closed.
TEST_F(FirstPatientsScreenTest, APlainCloseShowsTheProgressAndPaysTheRewardOnce) {
    Open();
    EXPECT_EQ(TextOf(Screen()->healedText), "Healed 1");
    EXPECT_EQ(TextOf(Screen()->needHealedText), "149 more");
    const engine::Slider* bar = Screen()->progressLocationOpen.Get()->Get();
    EXPECT_FLOAT_EQ(bar->MaxValue(), 150);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"x2 Ads", "x3 Hard 5"})) << "as authored without a mode";
    const double before = Money();
    PressBack();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_DOUBLE_EQ(Money(), before + 60);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{
                  "Pop_Up_Offer State=Closed TypeName=FirstPatientsOffer OfferName=FirstPatientsOffer"}));
    frames.RunFor(1);
    EXPECT_DOUBLE_EQ(Money(), before + 60) << "paid once";
}

// A failed purchase keeps the screen open at the plain reward; a successful one with a multiplier of 2
// closes it, pays twice the reward and reports it accepted.
TEST_F(FirstPatientsScreenTest, AMultiplyingPurchaseClosesTheScreenAndPaysTheMultipliedReward) {
    Open();
    const double before = Money();
    ASSERT_TRUE(Pay("Ads", false));
    ASSERT_NE(Screen(), nullptr) << "a failed video keeps the screen";
    EXPECT_FLOAT_EQ(Screen()->Multiplier(), 1);
    ASSERT_TRUE(Pay("Ads"));
    EXPECT_EQ(Screen(), nullptr) << "the screen hid itself";
    EXPECT_DOUBLE_EQ(Money(), before + 120);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"Pop_Up_Offer State=Accepted TypeName=FirstPatientsOffer "
                                        "OfferName=FirstPatientsOffer"}));
}

// The remote mode and price: mode 2 hides the video, keeps the crystals at the remote price ("50%" is 0)
// and shows the hint of a bigger reward instead of the plain claim; mode 0 leaves only the claim.
TEST_F(FirstPatientsScreenTest, TheRemoteModeAndPriceShapeTheButtons) {
    Open({KeyInfo(FirstHealedPatientsModal::ModeKey, "2"),
          KeyInfo(FirstHealedPatientsModal::CrystalsPriceKey, "50%")});
    EXPECT_EQ(Buttons(), std::vector<std::string>{"x3 Hard 0"});
    EXPECT_FALSE(Screen()->appliedButton.Get()->ActiveSelf());
    EXPECT_TRUE(Screen()->infoIncreaseReward.Get()->ActiveSelf());
}

TEST_F(FirstPatientsScreenTest, ModeZeroLeavesOnlyThePlainClaim) {
    Open({KeyInfo(FirstHealedPatientsModal::ModeKey, "0")});
    EXPECT_EQ(Buttons(), std::vector<std::string>{});
    EXPECT_TRUE(Screen()->appliedButton.Get()->ActiveSelf());
    EXPECT_FALSE(Screen()->infoIncreaseReward.Get()->ActiveSelf());
}

// The offer as the pipeline asks it, over the first clinic with its patients' earnings.
class FirstPatientsOfferTest : public test::OffersFixture {
protected:
    FirstPatientsOfferTest() {
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(*units);
        };
    }
    FirstHealedPatientsUI* Offer() { return world.FindComponent<FirstHealedPatientsUI>(false); }
    IParam& Exits() {
        IParam* exits = nullptr;
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("GuestsExits", id));
        EXPECT_TRUE(shown->Location().RootModule().TryGetParam(id, exits));
        return *exits;
    }

    std::shared_ptr<UnitsInfo> units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
};

// From the first discharged patient on, the offer opens its screen with three patients' exit earnings and
// the discharges so far; once shown it never comes again in that save.
TEST_F(FirstPatientsOfferTest, ComesOnceFromTheFirstDischarge) {
    StartOffers();
    FirstHealedPatientsUI* offer = Offer();
    ASSERT_NE(offer, nullptr) << "on the UI scope's offers";
    const OfferInfo* info = nullptr;
    EXPECT_FALSE(offer->TryGet(info)) << "no patient discharged yet";
    Exits().SetValue(2);
    EXPECT_TRUE(offer->TryGet(info));
    EXPECT_DOUBLE_EQ(offer->GetReward(), 60);
    const ModalData data = offer->GetData();
    EXPECT_NE(data.Info(), nullptr) << "the screen of the offer's name";
    offer->SaveImpression();
    EXPECT_FALSE(offer->TryGet(info)) << "once per save";
}

// A player who began on an older version never gets the offer.
TEST_F(FirstPatientsOfferTest, NeverForAPlayerFromAnOlderVersion) {
    playerSlot.SaveVersion("1.0");
    StartOffers();
    ASSERT_NE(Offer(), nullptr);
    Exits().SetValue(2);
    const OfferInfo* info = nullptr;
    EXPECT_FALSE(Offer()->TryGet(info));
}

}  // namespace
}  // namespace bw
