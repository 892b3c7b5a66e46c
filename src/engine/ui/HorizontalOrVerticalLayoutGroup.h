#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutWatch.h"

namespace bw::engine {

// Children in a row or a column, in sibling order, with spacing between them. Controlled sizes come from
// the children's layout sizes; forced expansion shares the space left over among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes Sizes(UiContext& context, float width) override;
    void Arrange(UiContext& context) override;
    bool TakeLayoutChange() override {
        return watch.Take(padding, childAlignment, spacing, childControlWidth, childControlHeight,
                          childForceExpandWidth, childForceExpandHeight);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    bool vertical;
    LayoutWatch<Padding, TextAnchor, float, bool, bool, bool, bool> watch;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace bw::engine
