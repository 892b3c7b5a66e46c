#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// An image on the object's UI node: a colour, a sprite of the world's sprite library by name (none: a
// plain rectangle), whether it takes pointer hits and how its fill shows.
class UiImage final : public UiWidget<Image> {
public:
    Color color = Color::White();
    std::string sprite;
    bool raycastTarget = true;
    // How much of the image shows (Image::FillMethod: 0 all, 1 from the left, 2 from the bottom).
    int fillMethod = 0;

    void Fields(FieldVisitor& v) override;
    // Shows the sprite of that name (none: a plain rectangle) once the image is made.
    void SetSprite(const std::string& name);

protected:
    void Apply(Image& image) override;

private:
    void ApplySprite(Image& image);
};

}  // namespace bw::engine
