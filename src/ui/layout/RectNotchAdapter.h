#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/RectF.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

// Keeps an element clear of the screen's notch (its cut-outs) or of the borders outside the safe area:
// every 5 s of game time it checks the element and, when it overlaps, slides it over 15 frames from its
// remembered place by the shortest allowed move.
class RectNotchAdapter final : public engine::Component {
public:
    enum class AdaptationType { None = 0, Cutouts = 1, SafeArea = 2, All = 10 };
    enum ShiftDirection : int { Left = 1, Right = 2, Down = 4, Up = 8 };
    static constexpr int CorrectionFrames = 15;
    static constexpr double CheckPeriod = 5;

    AdaptationType adaptationType = AdaptationType::None;
    int directions = 0;  // ShiftDirection flags
    glm::vec2 additionalOffset{0, 0};
    std::array<engine::RectF, 4> unsafeAreaRects{};
    glm::vec2 defaultAnchoredPostion{0, 0};

    void ResetPosition();

    // The screen outside the safe area as four rectangles: below, above, right and left of it.
    static std::array<engine::RectF, 4> UnsafeAreas(const engine::RectF& safeArea, glm::vec2 screenSize);
    // The shortest allowed move of `element` off `unsafe` (both in the element's space); an equal
    // distance keeps the earlier of Left, Right, Down, Up; no direction allowed: no move.
    static glm::vec2 BestMove(const engine::RectF& element, const engine::RectF& unsafe, int directions,
                              glm::vec2 additionalOffset);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> CheckLoopAsync(bool cutouts, engine::CancellationToken token);
    // The first screen rectangle that shares area with the element, in the element's space.
    template <class Rects>
    std::optional<engine::RectF> FindOverlap(const Rects& screenRects) const;

    engine::CancellationSource life;
};

}  // namespace bw
