/*
 * Announces a UI element by name to the target provider, which is looked up at injection and used
 * at start, so injection has to come first.
 */
#include "ui/params/ParamUITarget.h"

#include "data/params/ParamId.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "ui/params/ParamsUITargetProvider.h"

namespace bw {

void ParamUITarget::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("paramName", paramName);
}

void ParamUITarget::Inject(engine::Container& container) {
    targetProvider = engine::Handle<ParamsUITargetProvider>(container.TryResolve<ParamsUITargetProvider>());
}

std::string ParamUITarget::Name() const {
    return paramId ? paramId->Name() : paramName;
}

void ParamUITarget::Start() {
    ParamsUITargetProvider* provider = targetProvider.Get();
    engine::UiElement* element = engine::UiElement::Of(Object());
    // Without a provider or an element on this object, nothing is registered and no error is
    // logged.
    if (provider && element) provider->RegisterTarget(Name(), *element);
}

}  // namespace bw
