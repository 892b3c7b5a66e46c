/*
 * Each widget stores a copy of an effect's settings, exposes them under fixed field names through
 * Fields, and writes them to the live effect in Apply. Changing a widget's field therefore does
 * not reach the effect until Apply runs.
 */
#pragma once

#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/UiWidget.h"
#include "engine/world/Gradient.h"
#include "ui/effects/AdvancedOutline.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/RoundedRect.h"

namespace bw {

// The kit's graphic and mesh effects as content names them: each puts its widget on the object's UI node,
// set up from its stored fields.
class UiRoundedRect final : public engine::UiWidget<RoundedRect> {
public:
    engine::Color color = engine::Color::White();
    // One entry rounds all corners alike; four are taken as right-top, left-top, left-bottom,
    // right-bottom.
    std::vector<float> radius{0};
    bool smoothEdge = true;

    void Fields(engine::FieldVisitor& v) override {
        v("Color", color);
        v("Radius", radius);
        v("SmoothEdge", smoothEdge);
    }

protected:
    void Apply(RoundedRect& target) override {
        target.color = color;
        target.radius = radius;
        target.smoothEdge = smoothEdge;
    }
};

class UiAdvancedOutline final : public engine::UiWidget<AdvancedOutline> {
public:
    engine::Color color{0, 0, 0, 0.5f};
    float radius = 1;
    float pattern = 8;
    bool useGraphicAlpha = true;

    void Fields(engine::FieldVisitor& v) override {
        v("Color", color);
        v("Radius", radius);
        v("Pattern", pattern);
        v("UseGraphicAlpha", useGraphicAlpha);
    }

protected:
    // Plain assignments are enough here, as the outline compares these four values itself to
    // notice a change.
    void Apply(AdvancedOutline& target) override {
        target.color = color;
        target.radius = radius;
        target.pattern = pattern;
        target.useGraphicAlpha = useGraphicAlpha;
    }
};

class UiGradient final : public engine::UiWidget<Gradient> {
public:
    Gradient::Style style = Gradient::Style::Horizontal;
    engine::Gradient colors;

    void Fields(engine::FieldVisitor& v) override {
        v("Style", style);
        v("Colors", colors);
    }

protected:
    // Goes through the setters because they mark the mesh dirty; the effect's style and range are
    // private and it has no comparison of its own.
    void Apply(Gradient& target) override {
        target.SetCurrentStyle(style);
        target.SetColors(colors);
    }
};

}  // namespace bw
