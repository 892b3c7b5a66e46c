#pragma once

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {

class SceneNavigation;

// A scene object that walks the navigation mesh of its scene: it owns one agent of the scene's crowd from
// its Awake to its destruction, which walks while this component is active and enabled (enabling puts the
// agent where the object stands), and after each step of the crowd the object is put where its agent is,
// turned to face where it walks when the agent updates rotation.
class NavMeshAgent final : public Component {
public:
    // The agent's configuration when it is made.
    NavAgentSettings settings;

    ~NavMeshAgent() override;

    // The crowd agent; nullptr before Awake, after destruction, or once the scene's navigation ended.
    NavAgent* Agent() const;
    NavCrowd* Crowd() const;
    NavAgentId Id() const { return id; }

    // Puts the object where its enabled agent is.
    void FollowAgent();

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SceneNavigation* Navigation() const;
    void Release();

    SceneNavigation* navigation = nullptr;
    LifetimeRef navigationLife;
    NavAgentId id = 0;
};

}  // namespace bw::engine
