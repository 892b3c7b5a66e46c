/*
 * Checks two ways of changing a body's look. Presets on the UnitView are applied and discarded by
 * id, with their details remembering what they replaced so that a discard can restore it. SkinView
 * instead takes the skin selected for the unit's group from a SkinsController, sets the root mesh
 * and passes matching parts to its ViewElements, which the last test drives directly. Ids come
 * from shared tables that the fixture sets before the skins are loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"

#include "data/economy/SkinTypes.h"
#include "data/economy/SkinsController.h"
#include "data/economy/SkinsIds.h"
#include "data/economy/SkinsInfo.h"
#include "data/economy/SkinsSlot.h"
#include "data/profiles/RarityIds.h"
#include "data/units/UnitSkinId.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/world/SpriteRenderer.h"
#include "scene/units/SkinPreset.h"
#include "scene/units/SkinView.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The looks of bodies: presets a template carries, switched by the unit's graph, and the skin the player
// selected for the unit's group.
class Skins : public UnitBodiesFixture {
protected:
    // The shipped ids of skins and rarities; the skins of this fixture's groups: two of the chefs (the
    // classic one first owned), one of the guests.
    Skins() {
        // `shipped` is opened on the shared registry, so the skin types are registered there
        // before the first load.
        SkinTypes::Register(engine::TypeRegistry::Shared());
        RarityIds::SetInstance(shipped.Load<RarityIds>("Game/Data/Skins/RarityIds"));
        SkinsIds::SetInstance(shipped.Load<SkinsIds>("Game/Data/Skins/SkinsIds"));
        UnitSkinIds::SetInstance(shipped.Load<UnitSkinIds>("Game/Data/Units/UnitSkinIds"));
        skinsInfo = assets.Load<SkinsInfo>("Game/Data/Skins/SkinsInfo");
    }
    static const UnitSkinId* SkinId(const char* name) {
        const UnitSkinId* id = nullptr;
        EXPECT_TRUE(UnitSkinIds::TryGet(name, id)) << name;
        return id;
    }
    engine::SpriteRenderer& Sprite(UnitView& body, const char* name, const char* sprite) {
        engine::SceneObject& object = world.CreateObject(name, &body.Object());
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        return renderer;
    }
    // Reads the content folder beside BW_DOCS_DIR, while SkinsInfo is loaded from the fixture's
    // `assets`: shipped ids, but a small list of skins.
    engine::AssetDatabase shipped{std::string(BW_DOCS_DIR) + "/../content", engine::TypeRegistry::Shared()};
    std::shared_ptr<SkinsInfo> skinsInfo;

    // An unknown id is reported as a failure and the first skin returned in its place, so the
    // caller still gets a valid reference; this needs a list that is not empty.
    static const SkinInfo& SkinNamed(const SkinsInfo& info, const std::string& id) {
        for (const SkinInfo* skin : info.All()) {
            if (skin->Id() == id) return *skin;
        }
        ADD_FAILURE() << id;
        return *info.All().front();
    }
};

TEST_F(Skins, PresetsSwitchObjectsAndPicturesAndPutBackOnlyWhatTheyReplaced) {
    Start();
    UnitView& body = Patient();
    engine::SceneObject& shown = world.CreateObject("Gown", &body.Object());
    engine::SceneObject& hidden = world.CreateObject("Cap", &body.Object());
    hidden.SetActive(false);
    engine::SpriteRenderer& shirt = Sprite(body, "Shirt", "patient_shirt");
    engine::SpriteRenderer& bare = Sprite(body, "Bare", "");
    body.skins.resize(2);
    body.skins[0].id = SkinId("PatientInsomnia");
    body.skins[1].id = SkinId("PatientAnxiety");
    auto hide = [](engine::SceneObject& target) {
        auto detail = std::make_unique<SkinSceneObject>();
        detail->target = engine::Handle<engine::SceneObject>(target);
        detail->activate = false;
        return detail;
    };
    auto swap = [](engine::SpriteRenderer& target, const char* mesh) {
        auto detail = std::make_unique<SkinSkinnedMesh>();
        detail->target = engine::Handle<engine::Renderer>(target);
        detail->mesh = mesh;
        return detail;
    };
    body.skins[0].details.push_back(hide(shown));
    body.skins[0].details.push_back(nullptr);  // an empty entry is skipped
    // `hidden` is already off, so discarding must leave it off: the detail has to put back the
    // earlier state, not simply the opposite of `activate`.
    body.skins[0].details.push_back(hide(hidden));
    body.skins[0].details.push_back(swap(shirt, "pyjama"));
    body.skins[0].details.push_back(swap(bare, "robe"));

    body.ApplySkin(SkinId("PatientMelancholy"));
    EXPECT_TRUE(shown.ActiveSelf()) << "an id the body does not list";
    SkinPreset* found = nullptr;
    EXPECT_FALSE(body.TryGet(SkinId("PatientMelancholy"), found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(body.TryGet(SkinId("PatientAnxiety"), found));
    // The result points into body.skins, so resizing that vector would invalidate it.
    EXPECT_EQ(found, &body.skins[1]);

    body.ApplySkin(SkinId("PatientInsomnia"));
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_EQ(shirt.SpriteName(), "pyjama");
    EXPECT_EQ(bare.SpriteName(), "robe");
    body.DiscardSkin(SkinId("PatientMelancholy"));
    EXPECT_EQ(shirt.SpriteName(), "pyjama") << "an id the body does not list";

    body.DiscardSkin(SkinId("PatientInsomnia"));
    EXPECT_TRUE(shown.ActiveSelf()) << "shown before";
    EXPECT_FALSE(hidden.ActiveSelf()) << "hidden before";
    EXPECT_EQ(shirt.SpriteName(), "patient_shirt");
    EXPECT_EQ(bare.SpriteName(), "robe") << "nothing to put back";

    // One earlier look is remembered per detail, and a new apply overwrites it. The first apply
    // stores patient_shirt and sets pyjama, the second stores pyjama, so the discard puts pyjama
    // back and patient_shirt is lost. A caller that wants the old look back has to discard between
    // two applies.
    body.ApplySkin(SkinId("PatientInsomnia"));
    body.ApplySkin(SkinId("PatientInsomnia"));
    body.DiscardSkin(SkinId("PatientInsomnia"));
    EXPECT_EQ(shirt.SpriteName(), "pyjama") << "the second apply remembered the changed look";
}

TEST_F(Skins, TheBodyWearsItsGroupsSelectedSkinAndFollowsLaterSelectionsOfThatGroupOnly) {
    Start();
    ASSERT_NE(skinsInfo, nullptr);
    SkinsSlot slot;
    SkinsController skins(slot, *skinsInfo);
    skins.TryUnlockSkin(SkinNamed(*skinsInfo, "ChefsBistro"));

    UnitController* added = units->Add(Unit("Chef"), true);
    UnitView* body = nullptr;
    ASSERT_TRUE(added && unitsView->TryGet(*added, body));
    engine::SpriteRenderer& main = Sprite(*body, "Main", "chef");
    engine::SpriteRenderer& head = Sprite(*body, "Hat", "");
    engine::SpriteRenderer& torso = Sprite(*body, "Coat", "coat");
    auto& view = body->Object().AddComponent<SkinView>();
    view.skinnedMeshRenderer = engine::Handle<engine::Renderer>(main);
    view.elements.resize(2);
    view.elements[0].part = BodyPart::Head;
    // Holder and renderer are one object here, so the renaming to the part's key and the picture
    // can be read from the same sprite.
    view.elements[0].meshHolder = view.elements[0].renderer = engine::Handle<engine::Renderer>(head);
    view.elements[1].part = BodyPart::Body;
    view.elements[1].meshHolder = view.elements[1].renderer = engine::Handle<engine::Renderer>(torso);
    // Start built the scene scope before this test's controller existed, so a child scope adds it
    // for the view.
    view.Inject(*sceneScope->CreateChild(
        "skins", [&skins](engine::ContainerBuilder& b) { b.RegisterInstance(skins); }));
    Frame();
    const SkinInfo& classic = *view.Skin();
    EXPECT_EQ(classic.Id(), "ChefsClassic") << "the initial skin";
    EXPECT_EQ(main.SpriteName(), classic.RootMesh());

    skins.TryUnlockSkin(SkinNamed(*skinsInfo, "DoctorsSurgeon"));
    // Despite its name this call sets the selection, for the group the skin belongs to.
    skins.SelectedSkin(SkinNamed(*skinsInfo, "DoctorsSurgeon"));
    EXPECT_EQ(view.Skin(), &classic) << "another group's skin";

    const SkinInfo& surgeon = SkinNamed(*skinsInfo, "ChefsBistro");
    // The view changes within the call; no frame is run before the checks.
    skins.SelectedSkin(surgeon);
    EXPECT_EQ(view.Skin(), &surgeon);
    for (const ViewElement& element : view.elements) {
        const SkinElementData* listed = nullptr;
        for (const SkinElementData& data : surgeon.Elements()) {
            if (data.part == element.Part() && !listed) listed = &data;
        }
        engine::Renderer* shown = element.renderer.Get();
        // An element is visible exactly when the skin lists its part with a picture. A listed part
        // without one still has its sprite and object name checked, while for an unlisted part
        // only the hiding is.
        EXPECT_EQ(shown->Enabled(), listed && !listed->mesh.empty()) << static_cast<int>(element.Part());
        if (listed) {
            EXPECT_EQ(dynamic_cast<engine::SpriteRenderer*>(shown)->SpriteName(), listed->mesh);
            EXPECT_EQ(shown->Object().Name(), listed->key);
        }
    }
}

TEST_F(Skins, ViewElementsShowExactlyTheSkinsPartsThatHaveAPicture) {
    Start();
    UnitView& body = Patient();
    ViewElement element;
    engine::SpriteRenderer& sleeve = Sprite(body, "Sleeve", "old");
    element.meshHolder = element.renderer = engine::Handle<engine::Renderer>(sleeve);
    SkinElementData withMesh{BodyPart::LArm, "LeftSleeve", "sleeve_gold"};
    SkinElementData withoutMesh{BodyPart::LArm, "Bare", ""};
    element.SetElement(&withMesh);
    EXPECT_TRUE(sleeve.Enabled());
    EXPECT_EQ(sleeve.SpriteName(), "sleeve_gold");
    EXPECT_EQ(sleeve.Object().Name(), "LeftSleeve");
    element.SetElement(&withoutMesh);
    EXPECT_FALSE(sleeve.Enabled()) << "a part without a picture is hidden";
    // Shown again first, because the element is hidden at this point and the check after nullptr
    // would otherwise prove nothing.
    element.SetElement(&withMesh);
    element.SetElement(nullptr);
    EXPECT_FALSE(sleeve.Enabled());
    EXPECT_EQ(sleeve.SpriteName(), "sleeve_gold") << "no data: only hidden";
}

}  // namespace
}  // namespace bw::test
