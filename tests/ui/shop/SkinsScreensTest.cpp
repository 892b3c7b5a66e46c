#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/trade/TradeSlot.h"
#include "data/TutorialSlot.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/tutorial/TutorialController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/SkinCardUI.h"
#include "ui/shop/SkinModal.h"
#include "ui/shop/SkinsGroupUI.h"
#include "ui/shop/SkinsModal.h"
#include "ui/shop/UnlockSkinBadge.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

class SkinsScreensTest : public test::OffersFixture {
protected:
    // The tutorial's lessons, which the crystal offers of closed screens wait for.
    SkinsScreensTest() {
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(tutorialSlot);
            builder.Register<TutorialController>();
        };
    }

    SkinsController& Skins() { return shown->Scope().GetContainer()->Resolve<SkinsController>(); }
    SkinsModal* Collection() { return world.FindComponent<SkinsModal>(false); }
    SkinModal* SkinScreen() { return world.FindComponent<SkinModal>(false); }
    // The collection opened, with every group's block laid out.
    void OpenCollection() {
        ASSERT_TRUE(Tap("Skins"));
        frames.RunFor(0.5);
        ASSERT_TRUE(Collection()) << Errors();
        ASSERT_EQ(Collection()->Views().size(), Skins().GetSkins().size());
    }
    SkinCardUI* Card(const SkinInfo& skin) {
        for (SkinCardUI* card : world.FindComponents<SkinCardUI>(false))
            if (card->Skin() == &skin) return card;
        return nullptr;
    }
    static std::string Shown(const engine::Handle<engine::UiText>& text) {
        return text.Get()->Get()->GetText();
    }
    static bool Active(const engine::Handle<engine::UiImage>& image) {
        return image.Get()->Object().ActiveSelf();
    }
    TutorialSlot tutorialSlot;
    // A locked skin.
    const SkinInfo& LockedSkin() {
        for (const auto& [group, skins] : Skins().GetSkins())
            for (const SkinInfo* skin : skins)
                if (!Skins().IsUnlockedSkins(*skin)) return *skin;
        throw std::runtime_error("every skin is unlocked");
    }
};

// A block per units group with as many columns as fit the collection's width and no bonus line without a
// bonus text; selecting a skin moves the frame within its group's cards; a skin unlocked while the
// collection is open redraws its card and raises the HUD's badge, which a tap on the button clears.
TEST_F(SkinsScreensTest, TheCollectionShowsEachGroupAndFollowsUnlocksAndSelections) {
    StartOffers();
    auto* badge = world.FindComponent<UnlockSkinBadge>(false);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->MissCount(), 0);
    OpenCollection();
    SkinsModal& collection = *Collection();
    const float width = collection.content.Get()->Node().LayoutRect().w;
    ASSERT_GT(width, 0);
    for (SkinsGroupUI* block : collection.Views()) {
        const engine::GridLayoutGroup& grid = *block->gridLayoutGroup.Get()->Get();
        EXPECT_EQ(grid.constraintCount, static_cast<int>(std::floor(width / grid.cellSize.x)));
        EXPECT_FALSE(block->bonusContainer.Get()->ActiveSelf()) << "no bonus text for the group";
    }
    const auto groups = Skins().GetSkins();
    collection.localizeInfos = {{groups.front().first, "skins_bonus"}};
    EXPECT_EQ(collection.GetGroupBonusLocalizeKey(groups.front().first), "skins_bonus");
    EXPECT_EQ(collection.GetGroupBonusLocalizeKey(groups.back().first), "");

    const SkinInfo& locked = LockedSkin();
    SkinCardUI* card = Card(locked);
    ASSERT_TRUE(card);
    EXPECT_EQ(Shown(card->title), card->lockedString);
    EXPECT_TRUE(Active(card->locked));
    EXPECT_EQ(card->icon.Get()->color, card->lockedColorFill);
    ASSERT_TRUE(Skins().TryUnlockSkin(locked));
    EXPECT_EQ(Shown(card->title), locked.GetTitle()) << "redrawn unlocked";
    EXPECT_FALSE(Active(card->locked));
    EXPECT_EQ(card->icon.Get()->color, engine::Color::White());
    EXPECT_EQ(badge->MissCount(), 1) << "the badge is raised";

    // The frame moves to the newly selected skin of the group.
    const SkinInfo* before = Skins().TryGetGroupSkin(locked.Group());
    ASSERT_TRUE(before && before != &locked);
    EXPECT_TRUE(Active(Card(*before)->selected));
    Skins().SelectedSkin(locked);
    EXPECT_TRUE(Active(card->selected));
    EXPECT_FALSE(Active(Card(*before)->selected));
    EXPECT_EQ(badge->MissCount(), 0) << "a selection clears it";
}

// The skin screen pages through every skin, wrapping both ways; a locked skin shows the locked texts and
// look and its button opens the shop at the skin chests; an owned one is selected by the button.
TEST_F(SkinsScreensTest, TheSkinScreenPagesWrapsAndActsByTheSkinsState) {
    StartOffers();
    OpenCollection();
    const std::vector<const SkinInfo*>& all = skinsInfo->All();
    ASSERT_GE(all.size(), 2u);
    Card(*all.front())->Select();
    frames.RunFor(0.5);
    SkinModal* screen = SkinScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Shown(), all.front());
    screen->NextSkin(-1);
    EXPECT_EQ(screen->Shown(), all.back()) << "backwards from the first";
    screen->NextSkin(1);
    EXPECT_EQ(screen->Shown(), all.front()) << "forwards from the last";

    const SkinInfo& locked = LockedSkin();
    while (screen->Shown() != &locked) screen->NextSkin(1);
    EXPECT_FALSE(screen->IsUnlocked());
    EXPECT_EQ(Shown(screen->title), screen->lockedString);
    EXPECT_EQ(Shown(screen->description), screen->lockedString);
    EXPECT_EQ(screen->icon.Get()->color, screen->lockedColorFill);
    EXPECT_TRUE(screen->effect.Get()->Get()->IsEnabled());
    EXPECT_EQ(screen->selectButton.Get()->Object().GetComponentInChildren<UiLocalizeText>()->Get()->ID(),
              screen->lockedStyle.localize);
    ASSERT_TRUE(Skins().TryUnlockSkin(locked));
    EXPECT_TRUE(screen->IsUnlocked()) << "redrawn at the unlock";
    EXPECT_FALSE(screen->IsSelected());
    EXPECT_FALSE(screen->effect.Get()->Get()->IsEnabled());
    screen->Interact();
    EXPECT_TRUE(screen->IsSelected());
    EXPECT_EQ(Skins().TryGetGroupSkin(locked.Group()), &locked);
    EXPECT_FALSE(screen->selectButton.Get()->Get()->interactable) << "the selected style";

    const SkinInfo& stillLocked = LockedSkin();
    while (screen->Shown() != &stillLocked) screen->NextSkin(1);
    screen->Interact();
    frames.RunFor(0.5);
    EXPECT_FALSE(SkinScreen());
    ASSERT_TRUE(Shop());
    EXPECT_EQ(Shop()->CategoryToScroll(), StoreCategory::SkinChests);
}

// A skins screen closed without the crystals for the small chest asks for a pack covering the missing
// crystals, once the lesson "quest" is done; before it, nothing.
TEST_F(SkinsScreensTest, ClosingASkinsScreenShortOfCrystalsRequestsACrystalPack) {
    StartOffers();
    auto* offer = world.FindComponent<SkinsCloseCrystalsPriceOfferUI>(false);
    ASSERT_TRUE(offer);
    double price = 0;
    for (const auto& chest : chestsInfo->Chests())
        if (chest->Id() && chest->Id()->Name() == "SmallChest") price = chest->Price()->Amount();
    ASSERT_GT(price, 1);
    shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard").SetValue(1);

    OpenCollection();
    PressBack();
    frames.RunFor(0.5);
    EXPECT_FALSE(offer->Request()) << "the lesson is not done";

    auto& tutorial = shown->Scope().GetContainer()->Resolve<TutorialController>();
    tutorial.Finish(tutorial.TryStart("quest"), 0);
    OpenCollection();
    PressBack();
    frames.RunFor(0.5);
    ASSERT_TRUE(offer->Request());
    EXPECT_EQ(offer->Request()->Amount, price - 1);
}

}  // namespace
}  // namespace bw
