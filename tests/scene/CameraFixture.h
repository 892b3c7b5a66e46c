#pragma once

#include <gtest/gtest.h>

#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/world/DrawnWorld.h"
#include "scene/CameraController.h"
#include "support/LoopFixture.h"

namespace bw::test {

// The location's camera over a drawn world on a 450 x 800 screen: sizes 2 to 10, size 8 (50 pixels a
// unit) over the origin.
class CameraFixture : public testing::Test {
protected:
    CameraFixture() {
        drawn.Camera().SetViewport({450, 800});
        // Configured before it wakes, as a scene's is.
        engine::SceneObject& object = world.CreateObject("Camera");
        object.SetActive(false);
        camera = &object.AddComponent<CameraController>();
        camera->sizeRange = {2, 10};
        camera->orthographicSize = 8;
        object.SetActive(true);
    }
    ~CameraFixture() override {
        world.Destroy(camera->Object());
        frames.Frame();
    }

    LoopFixture frames;
    engine::World world{frames.loop};
    engine::DrawnWorld drawn{world};
    engine::Subscription provided = world.Services().Provide(drawn);
    engine::ScopedCapture log;
    CameraController* camera = nullptr;
};

}  // namespace bw::test
