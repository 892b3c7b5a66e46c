#pragma once

#include "engine/nav/NavAreas.h"

namespace bw::engine {

// How carefully an agent steers around the others: more quality costs more time per step.
enum class NavAvoidance { None, Low, Medium, High };

// The configuration of one agent. Speeds in units per second, angular speed in degrees per second.
struct NavAgentSettings {
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // The agent stops once its remaining distance is no more than this.
    float stoppingDistance = 0.0f;
    // Whether the agent turns itself to face where it walks.
    bool updateRotation = true;
    NavAreaMask areaMask = NavAreas::All;
    NavAvoidance avoidance = NavAvoidance::High;
};

}  // namespace bw::engine
