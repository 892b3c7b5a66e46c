/*
 * Puts a sprite picker next to an image on a scene object, steps frames and checks which sprite
 * the image ends up showing. The fixture fills a library with three named sprites and provides it,
 * together with a UI root, as services of the world before a test body runs. A test then makes its
 * object, runs one Frame() so that the component starts, and reads the outcome from the image node
 * or from the component's enabled flag.
 */
#include "framework/scene_tools/RandomSpriteImage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRoot.h"
#include "foundation/SingletonFixture.h"

namespace bw {
namespace {

class RandomSpriteImageTest : public test::SingletonFixture {
protected:
    RandomSpriteImageTest() {
        for (const char* name : {"pill", "note", "cup"}) library.Add(engine::Sprite{name, nullptr, {}});
        root.Screen().SetSize({400, 800});
    }

    // The sprite list is filled while the object is still under construction, so it is in place
    // before FinishConstruction completes the object.
    engine::UiImage& MakeImage(std::vector<std::string> sprites, RandomSpriteImage** random) {
        engine::SceneObject& object = world.BeginConstruction("Picture", nullptr);
        object.AddComponent<engine::UiCanvas>();
        auto& image = object.AddComponent<engine::UiImage>();
        *random = &object.AddComponent<RandomSpriteImage>();
        (*random)->sprites = std::move(sprites);
        world.FinishConstruction(object);
        return image;
    }

    // Declaration order matters: root is built from fonts and library, and the subscriptions come
    // last so that they are released before the objects they provide.
    engine::FontLibrary fonts;
    engine::SpriteLibrary library;
    engine::UiRoot root{fonts, &library};
    engine::Subscription providedUi = world.Services().Provide(root);
    engine::Subscription providedSprites = world.Services().Provide(library);
};

TEST_F(RandomSpriteImageTest, ShowsOneOfItsSpritesWhenItStarts) {
    RandomSpriteImage* random = nullptr;
    engine::UiImage& image = MakeImage({"pill", "note", "cup"}, &random);
    Frame();
    std::set<std::string> seen{image.Get()->sprite.name};
    // If the picks are uniform, 61 draws miss a given sprite with a chance of (2/3)^61, about
    // 2e-11, so the loop is long enough not to fail by luck.
    for (int i = 0; i < 60; ++i) {
        random->Randomize();
        seen.insert(image.Get()->sprite.name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"pill", "note", "cup"}));
}

TEST_F(RandomSpriteImageTest, AnEmptyListShowsNoSprite) {
    RandomSpriteImage* random = nullptr;
    engine::UiImage& image = MakeImage({}, &random);
    // The old sprite is planted so that an empty name afterwards shows a real change, not an image
    // that was blank all along.
    image.Get()->sprite = engine::Sprite{"old", nullptr, {}};
    Frame();
    EXPECT_EQ(image.Get()->sprite.name, "");
}

TEST_F(RandomSpriteImageTest, WithoutAnImageItDisablesItself) {
    auto& random = world.CreateObject("Bare").AddComponent<RandomSpriteImage>();
    random.sprites = {"pill"};
    Frame();
    EXPECT_FALSE(random.Enabled());
}

}  // namespace
}  // namespace bw
