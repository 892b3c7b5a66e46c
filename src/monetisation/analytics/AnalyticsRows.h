#pragma once

namespace bw {

class ControllerInstallers;

// The game's analytics controller's row of the controller scope (12, an entry point, before the
// notification controller asks for it), also as its base and the logic's analytics interfaces.
// `developmentBuild` is reported with the app start.
void AddAnalyticsRows(ControllerInstallers& installers, bool developmentBuild);

}  // namespace bw
