#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

struct CameraState {
    double x = 0, z = 0, size = 0;
};

// The camera as the probe printed it at a moment ("before", "dragged", "wheeled").
bool Read(const std::string& log, const std::string& moment, CameraState& state) {
    const std::string tag = "camera-probe: " + moment + " ";
    const auto at = log.find(tag);
    if (at == std::string::npos) return false;
    std::istringstream line(log.substr(at + tag.size()));
    return static_cast<bool>(line >> state.x >> state.z >> state.size);
}

// In the game composed without the debug panel, a drag over the first clinic pans its camera and the
// wheel zooms it in: the scene's camera area finds the window's input.
TEST(WindowCamera, ADragPansAndTheWheelZoomsTheCameraWithoutTheDebugPanel) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (xvfb-run)";
    // The display's own renderer and no sound card, as under the X server of the tests.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bw::test::TempFolder folder;
    const auto [status, log] = bw::test::RunGame(BW_CAMERA_PROBE_EXECUTABLE,
                                                 {"--frames", "6000", "--data-dir", folder.Path().string()});
    ASSERT_EQ(status, 0) << log;
    CameraState before, dragged, wheeled;
    ASSERT_TRUE(Read(log, "before", before)) << log;
    ASSERT_TRUE(Read(log, "dragged", dragged)) << log;
    ASSERT_TRUE(Read(log, "wheeled", wheeled)) << log;
    EXPECT_GT(std::abs(dragged.x - before.x) + std::abs(dragged.z - before.z), 0.1) << "the drag pans";
    EXPECT_DOUBLE_EQ(dragged.size, before.size) << "a drag does not zoom";
    EXPECT_LT(wheeled.size, dragged.size) << "a notch up zooms in";
}

}  // namespace
