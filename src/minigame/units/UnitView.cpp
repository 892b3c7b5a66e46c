/*
 * Builds a unit's params from its injected record and gives derived units null-tolerant helpers
 * for animation, facing and time. Injection has to come before InitParameters, which needs both
 * the record and the params table. The role params are looked up by id only after the whole record
 * has been read. Later code uses the resulting pointers, where null means the unit lacks that
 * role.
 */
#include "minigame/units/UnitView.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "data/minigame/MiniGameUnitsInfo.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"
#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"

namespace bw::minigame {

UnitView::UnitView() : RecordParams("UnitView") {}
UnitView::~UnitView() = default;

void UnitView::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("animator", animator);
    v("agent", agent);
    v("findLayers", findLayers);
    v("healthColor", healthColor);
    v("healthId", healthId);
    v("speedId", speedId);
    v("recoveryParamId", recoveryParamId);
}

void UnitView::Inject(engine::Container& scope) {
    container = &scope;
    // Either lookup may find nothing; InitParameters then returns before making any param.
    info = scope.TryResolve<UnitInfo>();
    SetTable(scope.TryResolve<ParamsInfo>());
}

void UnitView::InitParameters() {
    if (!info || !Table()) return;
    for (const ParamInfo& record : info->Parameters()) {
        const bw::ParamInfo* configuration = nullptr;
        if (!Table()->TryGet(record.paramId, configuration)) {
            // The params after it and the roles are not read: the unit stays without health, speed and
            // recovery, and every use of them is skipped.
            engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                                   "UnitView {0}: param {1} is not in the params table", Object().Name(),
                                   record.paramId ? record.paramId->Name() : std::string("(none)")),
                               Object().Name());
            return;
        }
        SetRecordParam(record.paramId, configuration, record.value);
    }
    // The roles come after the loop because they are looked up among the params it has just set.
    healthParam = GetParam(healthId);
    speedParam = GetParam(speedId);
    recoveryParam = GetParam(recoveryParamId);
}

IParam* UnitView::GetParam(const ParamId* paramId) {
    IParam* param = nullptr;
    if (TryGetParam(paramId, param)) {
        // Each successful call appends, so asking twice for the same id lists the param twice.
        parameters.push_back(param);
        return param;
    }
    engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                           "UnitView not found {0}", paramId ? paramId->Name() : std::string("(none)")),
                       Object().Name());
    return nullptr;
}

double UnitView::ValueOr(const IParam* param, double fallback) {
    return param ? param->Value() : fallback;
}

void UnitView::SetAnimBool(std::string_view key, bool value) {
    if (engine::Animator* model = animator.Get()) model->SetBool(key, value);
}

void UnitView::SetAnimFloat(std::string_view key, float value) {
    if (engine::Animator* model = animator.Get()) model->SetFloat(key, value);
}

void UnitView::LookAtFloor(glm::vec3 point) {
    const glm::vec3 from = Position();
    const glm::vec2 to(point.x - from.x, point.z - from.z);
    // A point straight above, below or at the unit gives no direction, so the current facing is
    // kept.
    if (glm::dot(to, to) <= 1e-10f) return;
    // The arguments are x then z, so yaw 0 faces +Z, in agreement with Forward(). A point one unit
    // away along +X gives a quarter turn, 90 degrees.
    const float yaw = std::atan2(to.x, to.y);
    Object().GetTransform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    // The agent holds a yaw of its own, in degrees, and is given the same heading so that the two
    // agree.
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Agent())
        walker->Agent()->SetYaw(glm::degrees(yaw));
}

glm::vec3 UnitView::Position() const {
    return Object().GetTransform().Position();
}

glm::vec3 UnitView::Forward() const {
    return Object().GetTransform().Rotation() * glm::vec3(0, 0, 1);
}

double UnitView::DeltaTime() const {
    return GetWorld().Loop().GetTime().Delta();
}

}  // namespace bw::minigame
