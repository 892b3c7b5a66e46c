#pragma once

namespace bw {

class KorvenitGameplayTestSuite;

// Draws the suite with Dear ImGui, inside the DebugOverlay's frame: the error notification and the
// frame-rate counter over the game, and the popup while it is shown.
void DrawGameplayTestSuite(KorvenitGameplayTestSuite& suite);

}  // namespace bw
