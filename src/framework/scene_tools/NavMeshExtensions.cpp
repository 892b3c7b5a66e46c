#include "framework/scene_tools/NavMeshExtensions.h"

#include <array>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"

namespace bw {

using engine::NavAgent;
using engine::NavPathStatus;

namespace {

// Closer than 1/64 unit: the same point.
constexpr float SamePointSquared = 0.00024414062f;

std::string AgentName(engine::NavAgentId id) {
    return "NavAgent#" + std::to_string(id);
}

std::string PointText(glm::vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

float DistanceSquared(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Stops the agent where it stands, unless someone else has sent it elsewhere since the walk did.
void StopIfStillOurs(NavAgent* agent, glm::vec3 target) {
    if (agent && !agent->PathPending() && DistanceSquared(agent->Destination(), target) <= SamePointSquared) {
        agent->SetDestination(agent->NextPosition());
    }
}

// Why a walk that is over did not arrive: its agent left the mesh, has no path (none could be planned, or
// someone took it away), or has one that ends short of the destination.
std::string WhyNotArrived(const NavAgent& agent, glm::vec3 destination) {
    if (!agent.IsOnNavMesh()) return " left the navigation mesh on its way to " + PointText(destination);
    if (agent.PathStatus() == NavPathStatus::Invalid) return " has no path to " + PointText(destination);
    return " cannot reach " + PointText(destination);
}

engine::Task<bool> NotWalked(std::string why, std::string context) {
    engine::Log::Error(why, context);
    co_return false;
}

}  // namespace

engine::Task<bool> NavMeshExtensions::GoAsync(engine::NavMeshAgent& agent, glm::vec3 destination,
                                              engine::CancellationToken ct, bool urgentPath) {
    engine::NavCrowd* crowd = agent.Crowd();
    if (!crowd || !agent.Agent()) {
        return NotWalked(agent.Object().Name() + " has no navigation agent", agent.Object().Name());
    }
    return GoAsync(*crowd, agent.Id(), destination, std::move(ct), urgentPath);
}

engine::Task<bool> NavMeshExtensions::GoAsync(engine::NavCrowd& crowd, engine::NavAgentId id,
                                              glm::vec3 destination, engine::CancellationToken ct,
                                              bool urgentPath) {
    const engine::LifetimeRef crowdLife = crowd.Life();
    auto find = [&crowd, crowdLife, id]() -> NavAgent* {
        return crowdLife.IsAlive() ? crowd.Find(id) : nullptr;
    };
    // A walk is over once its path is planned and either does not reach the destination (its status
    // says so; without a path there is nothing to walk) or has been walked.
    auto over = [&find] {
        NavAgent* agent = find();
        if (!agent) return true;
        if (agent->PathPending()) return false;
        return agent->PathStatus() != NavPathStatus::Complete ||
               agent->RemainingDistance() <= agent->StoppingDistance();
    };
    const std::string name = AgentName(id);
    auto notWalked = [&name](const std::string& why) {
        engine::Log::Error(name + why, name);
        return false;
    };
    ct.ThrowIfCancellationRequested();

    // Where the walk has sent the agent, to tell its own destination from one set by someone else.
    glm::vec3 target = destination;
    try {
        NavAgent* agent = find();
        if (!agent) co_return notWalked(" is gone");
        bool sent = false;
        if (urgentPath) {
            const float radius = glm::distance(agent->NextPosition(), destination);
            if (auto nearest = crowd.Query().SamplePosition(destination, radius, agent->AreaMask())) {
                const engine::NavPath kept = agent->Path();
                agent->ResetPath();
                engine::NavPath path;
                if (!agent->CalculatePath(nearest->position, path) ||
                    path.Status() != NavPathStatus::Complete || !agent->SetPath(path)) {
                    if (kept.Status() != NavPathStatus::Invalid) agent->SetPath(kept);
                    co_return notWalked(" cannot go to " + PointText(destination) + " urgent");
                }
                target = agent->Destination();
                sent = true;
            }
        }
        if (!sent) {
            co_await engine::WaitUntil(
                [&find] {
                    NavAgent* a = find();
                    return !a || !a->PathPending();
                },
                ct);
            agent = find();
            if (!agent) co_return notWalked(" is gone");
            if (!agent->SetDestination(destination)) {
                co_return notWalked(": " + PointText(destination) + " is off the navigation mesh");
            }
        }
        co_await engine::WaitUntil(over, ct);
        agent = find();
        if (!agent) co_return notWalked(" is gone");
        if (agent->PathStatus() != NavPathStatus::Complete) {
            // An unreachable destination ends the walk instead of leaving it waiting at the nearest point;
            // a path the crowd planned anew may end short, or be gone, and is judged alike.
            const std::string why = WhyNotArrived(*agent, destination);
            StopIfStillOurs(agent, target);
            co_return notWalked(why);
        }
        co_return true;
    } catch (const engine::OperationCanceled&) {
        StopIfStillOurs(find(), target);
        throw;
    }
}

float NavMeshExtensions::GetLength(const engine::NavPath& path) {
    // One shared buffer: walks and queries run on the main thread only.
    static std::array<glm::vec3, MaxLengthCorners> buffer;
    const size_t count = path.GetCorners(buffer);
    float length = 0.0f;
    for (size_t i = 1; i < count; ++i) length += glm::distance(buffer[i - 1], buffer[i]);
    return length;
}

}  // namespace bw
