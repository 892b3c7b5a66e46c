#pragma once

namespace bw {

class IMechanicController;
class IScheduleController;
class RealEventId;

// One real event as its HUD entry is given it: its id, schedule and mechanic, all owned by the events
// controller.
struct EventInfo {
    const RealEventId* Id = nullptr;
    IScheduleController* Schedule = nullptr;
    IMechanicController* Mechanic = nullptr;
};

}  // namespace bw
