#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class ParamId;
class ParamsUITargetProvider;

// Registers its own element with the UI's target provider at its start, under the param's name when a
// param is set, else under `paramName`.
class ParamUITarget final : public engine::Component, public engine::IInjectable {
public:
    const ParamId* paramId = nullptr;
    std::string paramName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    std::string Name() const;

protected:
    void Start() override;

private:
    engine::Handle<ParamsUITargetProvider> targetProvider;
};

}  // namespace bw
