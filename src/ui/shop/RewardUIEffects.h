#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class Container;
class SceneObject;
class UiElement;
}  // namespace engine

class AudioController;
class IMoney;
class IRewardController;
class ParamsUITargetProvider;
class RewardUIEffectsCanvas;

// The payout of a reward on screen: a burst of icons of the paid money flying from where the effect's
// templates sit on the effects canvas to the HUD element that shows that money, with an optional rise and
// landing burst, a sound, and a floating amount text. A money is named by its param (soft money held in a
// param) or else by its currency ("Hard", "Ads"). Large amounts show only logarithmically more icons.
class RewardUIEffects final : public engine::Component, public engine::IInjectable {
public:
    struct Particle {
        // Optional for the rise and the landing, required for the trail.
        engine::TemplateRef template_;
        float lifetime = 1;
        void Fields(engine::FieldVisitor& v);
    };
    struct TrailParticle : Particle {
        // Icons grow linearly up to this count, logarithmically above it.
        float limit = 10;
        // The amount one icon stands for.
        float costPerUnit = 1;
        // Icons per second.
        float spawnRatio = 10;
        void Fields(engine::FieldVisitor& v);
    };
    struct LandingParticle : Particle {
        // One landing burst per payout instead of one per icon.
        bool shouldSpawnOnce = false;
        void Fields(engine::FieldVisitor& v);
    };
    struct Effect {
        // The param or currency name of the money.
        std::string paramId;
        // A clip path under content/.
        std::string sound;
        Particle riseParticles;
        TrailParticle trailParticle;
        LandingParticle landingParticles;
        void Fields(engine::FieldVisitor& v);
    };
    struct RewardTextData {
        std::string paramId;
        // A template whose root carries a RewardTextView.
        engine::TemplateRef template_;
        float scaleDuration = 1;
        float moveDuration = 1;
        void Fields(engine::FieldVisitor& v);
    };

    // The spread of a burst around its template's place, in world units.
    static constexpr float SpreadRadius = 200;
    // How long the amount text stays before it flies.
    static constexpr double TextHoldSeconds = 1;

    std::vector<Effect> rewardEffects;
    std::vector<RewardTextData> rewardTextDatas;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The icons (and, with `isSpawnRewardText`, the text) of `money` times `multiplier`.
    void Spawn(const IMoney& money, double multiplier, bool isSpawnRewardText);
    // A money reward's icons; any other reward shows nothing.
    void Spawn(const IRewardController* reward);
    void Spawn(const std::string& paramName, double amount);
    void SpawnText(const std::string& paramName, double amount);

    // How many icons `amount` shows: at least one for a positive amount, none for zero or less. Fractional
    // above the limit; the burst rounds it up.
    static double IconCount(double amount, const TrailParticle& trail);
    // The name an effect of `money` carries.
    static std::string EffectName(const IMoney& money);

protected:
    void OnDestroy() override { life.Cancel(); }

private:
    static engine::Task<> SpawnAsync(RewardUIEffects* self, const Effect* effect, double count,
                                     engine::CancellationToken token);
    static engine::Task<> SpawnTextAsync(RewardUIEffects* self, const RewardTextData* data, double amount,
                                         engine::CancellationToken token);
    // A copy of `source` under the effects canvas, keeping the template's own placement; none without one.
    engine::SceneObject* Create(const engine::Template& source) const;
    void SpawnIcon(const Effect& effect, const engine::Handle<engine::UiElement>& target,
                   const std::shared_ptr<bool>& landed);
    void DestroyAfter(engine::SceneObject& object, double seconds) const;

    engine::Container* container = nullptr;
    engine::Handle<ParamsUITargetProvider> targetProvider;
    engine::Handle<AudioController> audioController;
    engine::Handle<RewardUIEffectsCanvas> canvas;
    engine::CancellationSource life;
};

}  // namespace bw
