#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

class IAction;
class UnitView;
class Usage;

// Turns the params of a module a unit uses into growth of the unit's own params: while a usage is in
// progress, each param the unit shares with the used module (less `excludeParams`) grows at the module's
// value per use, so that one full use adds the module's value. The module's value is read when the usage
// starts progressing; the generators go when it stops, or when the unit starts a usage of another module
// with shared params.
class InteractionUnitParamEffects final : public engine::Component {
public:
    std::vector<const ParamId*> excludeParams;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Generator {
        const ParamId* id;
        double perUse;
    };

    void ListenAction(const std::shared_ptr<IAction>& action);
    void OnInProgress(bool inProgress);
    void StopGenerators();

    UnitView* body = nullptr;
    engine::Subscription actionChanged;
    engine::Subscription progressChanged;
    engine::Subscription disposedChanged;
    std::string sourceId;
    std::vector<Generator> matching;
    bool generating = false;
};

}  // namespace bw
