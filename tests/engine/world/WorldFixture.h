#pragma once

#include <memory>
#include <string>

#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/DrawnWorld.h"
#include "engine/world/SpriteRenderer.h"
#include "support/LoopFixture.h"

namespace bw::engine::test {

// A world on a manual clock with its drawn world, the camera over (0, 0) at 32 pixels a unit on a
// 450 x 800 screen, and sprites made by code: every sprite is 32 x 32 pixels, one unit wide.
struct WorldFixture : bw::test::LoopFixture {
    World world{loop};
    SpriteLibrary sprites;
    TypeRegistry types;
    DrawnWorld drawn{world, &sprites, &types};

    WorldFixture() { drawn.Camera().SetViewport({450, 800}); }

    void AddSprite(const std::string& name) {
        sprites.Add(Sprite{name, std::make_shared<Texture>(32, 32), {0, 0, 32, 32}});
    }

    SceneObject& Place(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    // An object at `position` showing the sprite of its own name.
    SpriteRenderer& SpriteAt(const std::string& name, glm::vec3 position, int layer = 0, int order = 0) {
        if (!sprites.Find(name)) AddSprite(name);
        auto& renderer = Place(name, position).AddComponent<SpriteRenderer>();
        renderer.SetSprite(name);
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    }
};

}  // namespace bw::engine::test
