#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class UiElement;
}

class RemoteBalanceKeysInfo;

// The layout place of one value of "location_open_type": the new parent and the placement there.
class PlaceForValue {
public:
    std::string value;
    engine::Handle<engine::UiElement> rect;
    glm::vec2 position{0, 0};
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 offsetMin{0, 0};
    glm::vec2 offsetMax{0, 0};
    glm::vec2 size{0, 0};

    const std::string& Value() const { return value; }
    engine::UiElement* Rect() const { return rect.Get(); }
    glm::vec2 Position() const { return position; }
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 OffsetMin() const { return offsetMin; }
    glm::vec2 OffsetMax() const { return offsetMax; }
    glm::vec2 Size() const { return size; }

    void Fields(engine::FieldVisitor& v);
};

// Moves one element to the place listed for the current value of "location_open_type" (absent or
// unparsable: 0), in steps one frame apart so that the layout settles between them: under the new parent,
// then the anchors, the offsets, the position and height, and the scale. No place for the value: the
// element stays where the template put it.
class WidgetChangePositionForKey final : public engine::Component {
public:
    engine::AssetRef<RemoteBalanceKeysInfo> keys;
    engine::Handle<engine::UiElement> moveTransform;
    std::vector<PlaceForValue> placeForValues;

    void Fields(engine::FieldVisitor& v) override;

    // The first place whose value is the key's value in decimal; none when none matches.
    const PlaceForValue* Find(int32_t keyValue) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> MoveAsync(PlaceForValue place, engine::CancellationToken token);
    // True in the update of the next frame; false when cancelled.
    engine::Task<bool> NextFrameAsync(engine::CancellationToken token);

    engine::CancellationSource life;
};

}  // namespace bw
