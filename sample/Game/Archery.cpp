/*
 * Plays an arrow effect from a pool, sends it along a curved path and logs its launch, hit and
 * end. Start begins a routine that installs the effect services, waits for the ballistics configs,
 * plays the effect and hands its spline module the path, while Update drives the manager frame by
 * frame. A flag for the whole program tells others that the shot is over; it is raised when the
 * config is missing, when the effect cannot be played, and when the arrow ends, but not at the
 * hit.
 */
#include "Archery.h"

#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsService.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Manager/PmrEffectManager.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "EffectSystem/Runtime/Movement/EffectSplinePathMovementModule.h"
#include "Engine/Log/EngineLog.h"

namespace Sample
{

using namespace Palomir;
using namespace Palomir::EffectSystem;

namespace
{

// Shared by all archers and never lowered here, so it stands for one shot in a run of the program.
bool s_IsShotOver = false;

} // namespace

bool IsTheShotOver()
{
    return s_IsShotOver;
}

/// The arrow's configuration: one template, played at every level of detail.
class ArrowInfo : public IEffectInfo
{
public:
    explicit ArrowInfo(std::string path) : m_Path(std::move(path)) {}

    // The path serves as the identity too, so two infos for one template count as the same effect.
    std::string GetGUID() override { return m_Path; }
    const std::string& GetAssetPath() const override { return m_Path; }
    const std::string& GetAssetPathLOD(int) const override { return m_Path; }
    const std::string& GetGroupName() const override { return m_Group; }
    LODFlagMask LODFlag() const override { return LODFlagMask::All; }
    std::int32_t lifetime() const override { return 0; }
    float fadeoutDelay() const override { return 0.0f; }

private:
    std::string m_Path;
    std::string m_Group;
};

/// Shoots one pooled arrow along an arc at a target, once the ballistics folder has loaded, and tells where it hit.
class Archery : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override { StartRoutine(Shoot()); }

    void Update() override
    {
        // Shoot makes the manager, so there may be none before the routine has begun.
        if (m_Manager)
        {
            m_Manager->OnUpdate();
        }
    }

    void OnDestroy() override
    {
        if (m_Manager)
        {
            m_Manager->OnDestroy();
        }
    }

private:
    Routine Shoot()
    {
        // Kept in a member because the manager has to outlast this routine: Update goes on driving
        // it while the arrow flies.
        m_Manager = New<PmrEffectManager>();
        m_Manager->setRootTransform(transform());
        EffectSystemLocator::SetService(Ref<IEffectManager>(m_Manager));
        EffectSystemLocator::SetService(Ref<IEffectWorld>(New<PmrEffectWorld>(m_HolderPool)));
        // The service loads every config below the default ballistics folder.
        const auto ballistics = New<EffectBallisticsService>();
        EffectSystemLocator::SetService(ballistics);
        ballistics->LoadConfig();
        // Looks once a frame and gives way in between, so the rest of the game keeps running
        // during the load.
        while (!ballistics->IsLoadedFinish())
        {
            co_await NextFrame();
        }
        Ref<EffectBallisticsConfig> config;
        if (!ballistics->GetConfig(m_Ballistics, config))
        {
            EngineLog::Error(Format("No ballistics config {0}", m_Ballistics));
            // Raised on failure as well, since the village waits for this flag before it ends the
            // game.
            s_IsShotOver = true;
            co_return;
        }

        const auto request = New<PmrPlayEffectParameter>();
        request->setEffectInfo(New<ArrowInfo>(m_ArrowTemplate));
        request->setLODLevel(-1);
        request->setLoadFromPool(true);
        request->setSpawnPoolName(m_Pool);
        Ref<EffectObject> arrow;
        if (!m_Manager->PlayEffect(arrow, request, m_From))
        {
            s_IsShotOver = true;
            co_return;
        }
        const Ref<EffectMovementGenericBehaviour> flight = arrow->GetEffectMovementGenericBehaviour();
        const auto spline = flight->GetModule<EffectSplinePathMovementModule>();
        const auto arc = New<BSplinePath25DPathData>();
        arc->middleControlPoints = {Vector3(0, 0.5f, 0.5f)};
        spline->setPathData(arc);
        const int handle = arrow->handle();
        // Both callbacks are set before the flight begins, so that not even an early hit or end is
        // missed. This one captures nothing, and so does not depend on the archer still being
        // there.
        arrow->onDestroyEffectAction = [](int ended) {
            EngineLog::Info(Format("Arrow {0} ends", ended));
            s_IsShotOver = true;
        };
        // The handle and the curve count are copied, because the routine's locals are gone by the
        // time the arrow hits.
        flight->onCollision = [handle, paths = config->CurveCount](Vector3, Vector3 hit) {
            EngineLog::Info(Format("Arrow {0} ({1} path) hits the target at ({2:F1}, {3:F1}, {4:F1})", handle, paths,
                                   hit.x, hit.y, hit.z));
        };
        // The straight line between the two points, not the length of the arc: from (0, 0, 0) to
        // (0, 3, 4) it is 5.
        const float distance = (m_To - m_From).magnitude();
        spline->Play(m_From, m_To, Quaternion::identity, distance, m_FlightSeconds, 0.0f,
                     EffectSplinePathMovementModule::PlayOptionFlags::None);
        EngineLog::Info(Format("Arrow {0} flies for {1} s", handle, m_FlightSeconds));
    }

    std::string m_Pool;
    std::string m_HolderPool;
    std::string m_ArrowTemplate; ///< An asset path.
    std::string m_Ballistics;    ///< The name of a config in the ballistics folder.
    Vector3 m_From;
    Vector3 m_To;
    float m_FlightSeconds = 0.5f;
    Ref<PmrEffectManager> m_Manager;
};

// The manager is not described, as it is made at run time and is no part of the archer's
// configuration.
PMR_REFLECT(Archery, Behaviour)
{
    PMR_FIELD(m_Pool);
    PMR_FIELD(m_HolderPool);
    PMR_FIELD(m_ArrowTemplate);
    PMR_FIELD(m_Ballistics);
    PMR_FIELD(m_From);
    PMR_FIELD(m_To);
    PMR_FIELD(m_FlightSeconds);
}

} // namespace Sample
