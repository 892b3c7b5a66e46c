/*
 * Brings up the shop-offer scene for the profile tests and gives them shortcuts for opening the
 * reward screen and reading the money back. The constructor only wraps the base's `locationRows`
 * hook; the availability controller is made when that hook runs, while the location's scope is
 * being built, so the tests edit profile rows before Start. Start has to come before Open, Show
 * and the money readers, which go through the running scene. The screens work on the same slot,
 * locations and rewards objects that the tests hold, so a test can change or check them directly.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/trade/MoneyAds.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeSlot.h"
#include "core/trade/TraderBehaviour.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "data/profiles/RemoteProfilesRewardInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/profiles/CompleteProfileResearchModal.h"
#include "ui/clinic/profiles/ProfilesWidgetsFixture.h"
#include "ui/clinic/profiles/ResearchNewProfileCompleteUI.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersFixture.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw::test {

// The first clinic's UI with the shipped offers, in the mode given, over a real availability
// controller whose profiles wait for their rooms until a test builds them, and the cards' rewards given.
class ProfileOffersFixture : public OffersFixture {
public:
    // An unknown name fails the expectation with the name in its message. Callers compare the
    // returned pointer with the ids in the profile rows, so it has to be the registered id and not
    // a copy.
    static const ProfileId* Profile(const char* name) {
        const ProfileId* id = nullptr;
        EXPECT_TRUE(ProfileIds::TryGet(name, id)) << name;
        return id;
    }

protected:
    // `mode`: "location_open_type".
    ProfileOffersFixture(std::unique_ptr<engine::SdlRenderer> window, int mode)
        : OffersFixture(std::move(window)) {
        UseKeys({KeyInfo(std::string(RemoteBalanceKeysInfo::LocationOpenTypeKey), std::to_string(mode))});
        // The hook is copied first because the assignment below replaces it: calling
        // `locationRows` from inside the new lambda would call the lambda itself without end.
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            availabilities = std::make_unique<ProfilesAvailabilityController>(*profiles, profilesSlot,
                                                                              profileLocations, *keys);
            builder.RegisterInstance(*availabilities);
            builder.RegisterInstance(*profiles);
            builder.RegisterInstance(profilesSlot);
            builder.RegisterInstance(cardRewards);
        };
    }
    ~ProfileOffersFixture() override {
        if (traderObject) world.Destroy(*traderObject);
        // The screens and the validators go before the controller they watch.
        shown.reset();
        // Each modal is removed at once; a deferred removal would let the search find the same
        // modal again and the loop would not end.
        while (CanvasModal* modal = world.FindComponent<CanvasModal>())
            world.DestroyImmediate(modal->Object());
    }

    void Start(std::string_view texts =
                   "key\tEnglish\nshop_price\t{0}\nprofile_insomnia\tInsomnia\n"
                   "profile_research_complete_desc\tAll about {0}\n") {
        StartOffers(texts);
        // The clinic's soft money is earned through its param trader, as the location scene has it.
        traderObject = &world.CreateObject("Trade");
        traderObject->AddComponent<TraderBehaviour>(std::make_unique<ParamTrader>());
        // Needs the scope that StartOffers made, so the trader can only be added after it.
        shown->Scope().GetContainer()->InjectObject(*traderObject);
        frames.Frame();
        // Drops the events of the start, so that a later TakeEvents returns only what the test
        // caused.
        TakeEvents();
    }
    ResearchNewProfileCompleteUI& Validator() {
        auto* validator = world.FindComponent<ResearchNewProfileCompleteUI>(false);
        EXPECT_NE(validator, nullptr);
        return *validator;
    }
    // The reward screen of the profile, opened as the offer pipeline opens it.
    CompleteProfileResearchModal* Open() {
        const OfferInfo* offer = nullptr;
        EXPECT_TRUE(Validator().TryGet(offer));
        ModalData data = Validator().GetData();
        EXPECT_NE(data.Info(), nullptr);
        // The null lets the caller's ASSERT_NE end the test before a screen is opened without its
        // offer.
        if (!data.Info()) return nullptr;
        Modals().Show<CompleteProfileResearchModal>(*data.Info(), data.Arg());
        frames.Frame();
        return Screen();
    }
    // The reward screen of Insomnia, opened by class.
    CompleteProfileResearchModal* Show() {
        const ProfileInfo* row = nullptr;
        EXPECT_TRUE(
            profiles->TryGet(ProfilesWidgetsFixture::LocationOf("TownClinic"), Profile("Insomnia"), row));
        // This way round the validator also works for a profile already announced or owned, so one
        // test can reopen Insomnia case after case.
        Modals().Show<CompleteProfileResearchModal>(
            {ModalArgument::Hold(*row), ModalArgument::Of(const_cast<CommonProfileInfo&>(*row->Common()))});
        frames.Frame();
        return Screen();
    }
    CompleteProfileResearchModal* Screen() {
        return world.FindComponent<CompleteProfileResearchModal>(false);
    }
    // Soft money is a param of the location's root module, while crystals are read from the trade
    // slot. A missing param reads as 0.
    double Soft() {
        IParam* money = nullptr;
        shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money);
        return money ? money->Value() : 0;
    }
    double Crystals() { return shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard").Value(); }
    // The first active button paid for by watching an ad; unset and hidden entries are passed
    // over. Null means that the screen offers no video, which tests also check for.
    TradeButton* Video() {
        for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
            UiTradeButton* button = entry.button.Get();
            if (button && button->Object().ActiveSelf() &&
                dynamic_cast<const MoneyAds*>(button->Get()->Money()))
                return button->Get();
        }
        return nullptr;
    }
    std::string RewardText() {
        engine::UiText* label = Screen()->rewardSoftLabel.Get();
        return label && label->Get() ? label->Get()->GetText() : "?";
    }
    // The cards: `type` for Insomnia (or no card for it), the base amounts 500 soft and 5 crystals.
    void Cards(int type, bool insomnia = true, float crystals = 0) {
        std::vector<ProfileRewardInfo> cards;
        // The card's own soft amount stays 0, so the base 500 is paid; `crystals` of 12 pays 12,
        // and 0 falls back to the base 5.
        if (insomnia) cards.emplace_back(Profile("Insomnia"), type, 0.0f, crystals);
        cardRewards =
            RemoteProfilesRewardInfo("profiles_reward", ProfilesRewardInfo(500, 5, std::move(cards)));
    }

    std::shared_ptr<ProfilesInfo> profiles = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    ProfilesSlot profilesSlot;
    ProfilesLocations profileLocations{ProfilesWidgetsFixture::LocationOf("TownClinic"),
                                       ProfilesWidgetsFixture::LocationOf("HillsideSanatorium")};
    RemoteProfilesRewardInfo cardRewards;
    // Null until Start. Declared after the slot and the locations it is built on, so it is
    // destroyed before them.
    std::unique_ptr<ProfilesAvailabilityController> availabilities;
    engine::SceneObject* traderObject = nullptr;
};

}  // namespace bw::test
