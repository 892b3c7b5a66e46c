#pragma once

#include <functional>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/SceneObject.h"

namespace bw {

// The registrations that layers above the game logic (purchases, ads, analytics, audio, input…) add to
// the controller scope. Each one names its row in the scope's fixed order, so the scope registers every
// service at its place whoever provides it; the application provides the list through the world.
class ControllerInstallers {
public:
    using Install = std::function<void(engine::ContainerBuilder&)>;
    // An installer that registers components of the scope's own objects gets the scope's object.
    using InstallFromScope = std::function<void(engine::ContainerBuilder&, engine::SceneObject&)>;

    struct Installer {
        Installer(int row, Install install) : row(row), install(std::move(install)) {}
        Installer(int row, InstallFromScope install) : row(row), installFromScope(std::move(install)) {}

        int row = 0;
        Install install;
        InstallFromScope installFromScope;

        void Run(engine::ContainerBuilder& builder, engine::SceneObject& scopeObject) const {
            if (installFromScope) installFromScope(builder, scopeObject);
            if (install) install(builder);
        }
    };

    void Add(int row, Install install) { installers.emplace_back(row, std::move(install)); }
    void AddFromScope(int row, InstallFromScope install) { installers.emplace_back(row, std::move(install)); }
    const std::vector<Installer>& All() const { return installers; }

private:
    std::vector<Installer> installers;
};

}  // namespace bw
