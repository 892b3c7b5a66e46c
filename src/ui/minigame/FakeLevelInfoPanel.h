#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiText;
}

namespace minigame {

// A placeholder card after the real levels: it only shows the number the list gives it.
class FakeLevelInfoPanel final : public engine::Component {
public:
    engine::Handle<engine::UiText> title;
    std::string levelNumberKey = "level_number";

    void Fields(engine::FieldVisitor& v) override;
    void SetLevelOrder(int32_t order);
    int32_t Order() const { return order; }

private:
    int32_t order = 0;
};

}  // namespace minigame
}  // namespace bw
