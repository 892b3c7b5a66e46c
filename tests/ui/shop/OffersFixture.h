#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/PlayerSlot.h"
#include "data/VersionController.h"
#include "data/economy/BonusesSlot.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/economy/SkinsController.h"
#include "data/economy/SkinsInfo.h"
#include "data/economy/SkinsSlot.h"
#include "engine/input/InputEvent.h"
#include "logic/economy/BonusesController.h"
#include "support/TestServices.h"
#include "ui/shop/OffersModalInfo.h"
#include "ui/shop/OffersUIController.h"
#include "ui/shop/ShopFixture.h"

namespace bw::test {

// The first clinic's UI with the shipped offers (its UI scope's validators, the shipped remote offers
// and the screens of the offers' catalogue), the offers' slot and bonuses of its own, the window's input
// and a game clock synchronized on the local time server, so that impressions carry real dates.
class OffersFixture : public ShopFixture {
protected:
    explicit OffersFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr);
    ~OffersFixture() override;

    // The clock synchronized, then the UI with the HUD on top; `texts` as for StartShop.
    void StartOffers(std::string_view texts = "key\tEnglish\nshop_price\t{0}\n");
    // The remote keys of the run instead of the shipped ones; call before StartOffers.
    void UseKeys(std::vector<KeyInfo> values) {
        keys = std::make_shared<RemoteBalanceKeysInfo>(std::move(values));
    }
    // A remote "Screens" value, as a fetch applies it.
    void UseScreens(const std::string& screens) {
        remoteOffers->FetchData("offers", "{\"Screens\": " + screens + "}");
    }

    OffersUIController& Offers();
    void PressBack();
    // A tap on the dim street above the HUD's panels.
    void Touch() { screen.driver.Tap({225, 400}); }
    // Frames of a tenth of a second until `seconds` have passed.
    void Idle(double seconds) { frames.RunFor(seconds, 0.1); }

    TestServices services;
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        assets.Load<RemoteBalanceKeysInfo>("Game/Core/RemoteBalanceKeysInfo");
    std::shared_ptr<RemoteOffersInfo> remoteOffers =
        assets.Load<RemoteOffersInfo>("Game/Data/Shop/RemoteOffersInfo");
    std::shared_ptr<RemoteShopInfo> remoteShop = assets.Load<RemoteShopInfo>("Game/Data/Shop/RemoteShopInfo");
    std::shared_ptr<OffersModalInfo> offersModalInfo =
        assets.Load<OffersModalInfo>("Game/UI/OffersModalInfo");
    // The offers' looks; a test may replace them before the UI starts.
    std::shared_ptr<OffersModalUIInfo> offersLooks =
        assets.Load<OffersModalUIInfo>("Game/Data/Shop/OffersModalUIInfo");
    std::shared_ptr<SkinsInfo> skinsInfo = assets.Load<SkinsInfo>("Game/Data/Skins/SkinsInfo");
    std::shared_ptr<ChestsInfo> chestsInfo = assets.Load<ChestsInfo>("Game/Data/Skins/ChestsInfo");
    OffersSlot offersSlot;
    BonusesSlot bonusesSlot;
    SkinsSlot skinsSlot;
    // The player began with the running version unless a test saves another.
    PlayerSlot playerSlot;
    VersionController version{playerSlot, "2.0", nullptr};
};

}  // namespace bw::test
