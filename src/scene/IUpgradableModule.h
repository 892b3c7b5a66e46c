#pragma once

namespace bw {

// The mark of a module part that upgrades the module it sits on: a tap on a built module that carries
// one asks for the upgrade screen rather than the module's own.
class IUpgradableModule {
public:
    virtual ~IUpgradableModule() = default;
};

}  // namespace bw
