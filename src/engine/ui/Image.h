#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutWatch.h"

namespace bw::engine {

// A sprite stretched over the node, tinted by its colour, or a plain coloured rectangle without a sprite.
// A fill amount below 1 shows that part of it, from the left or from the bottom.
class Image final : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    Image() : Graphic(true) {}

    bool HasSprite() const { return static_cast<bool>(sprite.texture); }
    void Draw(UiContext& context, const RectF& screenRect, float groupAlpha) override;
    std::optional<LayoutSizes> Sizes(UiContext& context, float width) override;
    bool PopulateMesh(UiContext& context, const RectF& localRect, float groupAlpha, UiMesh& mesh) override;
    const Texture* MeshTexture() const override { return sprite.texture.get(); }
    bool TakeLayoutChange() override { return watch.Take(HasSprite(), sprite.Width(), sprite.Height()); }

protected:
    bool MeshFieldsChanged() override {
        return meshWatch.Take(sprite.texture.get(), sprite.region, fillMethod, fillAmount);
    }

private:
    LayoutWatch<bool, float, float> watch;
    LayoutWatch<const Texture*, RectF, FillMethod, float> meshWatch;
};

}  // namespace bw::engine
