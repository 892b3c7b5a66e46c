#pragma once

#include <functional>
#include <vector>

#include "engine/di/ContainerBuilder.h"

namespace bw {

// The registrations that layers above the game logic (purchases, ads, analytics, audio, input…) add to
// the controller scope. Each one names its row in the scope's fixed order, so the scope registers every
// service at its place whoever provides it; the application provides the list through the world.
class ControllerInstallers {
public:
    struct Installer {
        int row = 0;
        std::function<void(engine::ContainerBuilder&)> install;
    };

    void Add(int row, std::function<void(engine::ContainerBuilder&)> install) {
        installers.push_back({row, std::move(install)});
    }
    const std::vector<Installer>& All() const { return installers; }

private:
    std::vector<Installer> installers;
};

}  // namespace bw
