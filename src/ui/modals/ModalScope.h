#pragma once

#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/objects/Component.h"

namespace bw {

// The scope of one open screen (the screen and its arguments), kept on the screen's root object and
// ended with it.
class ModalScope final : public engine::Component {
public:
    explicit ModalScope(std::unique_ptr<engine::Container> scope) : scope(std::move(scope)) {}

    engine::Container& Scope() const { return *scope; }

protected:
    void OnDestroy() override { scope.reset(); }

private:
    std::unique_ptr<engine::Container> scope;
};

}  // namespace bw
