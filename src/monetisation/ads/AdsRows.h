#pragma once

namespace bw {

class ControllerInstallers;

// The ads service's row of the controller scope (11), over the SDK facade of the run; also as the
// rewarded-video bypass that ads prices read.
void AddAdsRows(ControllerInstallers& installers);

}  // namespace bw
