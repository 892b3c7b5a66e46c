#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class RemoteBalanceKeysInfo;

// Lets remote configuration switch a module off in the scene: when its key is listed and its value is not
// a whole number above 0 ("0", "-3", a text, "50%"), the module's object is deactivated, at the start and at
// every change of the module's ownership. It never activates the object again; a blank or missing key
// leaves the object as authored.
class ModuleViewRemoteBalance final : public engine::Component, public engine::IInjectable {
public:
    std::string remoteKey;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override { ownedChanged.Reset(); }

private:
    void Check();

    const RemoteBalanceKeysInfo* keys = nullptr;
    engine::Subscription ownedChanged;
};

}  // namespace bw
