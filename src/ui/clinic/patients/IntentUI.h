#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiImage;
}

class IntentInfo;

// The picture of an intent bubble: the intent's icon.
class IntentUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;

    void Init(const IntentInfo& intentInfo);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
};

}  // namespace bw
