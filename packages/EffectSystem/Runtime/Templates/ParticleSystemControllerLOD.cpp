/*
 * Applies the global effect level to groups of objects. Level changes arrive through the locator's
 * event, and `Start` pulls the level once for an instance that missed earlier changes. A level
 * with a group first collects one final state per object in a static list and then applies it; a
 * level past the last group switches everything off directly. The two steps let one object belong
 * to several groups.
 */
#include "EffectSystem/Runtime/Templates/ParticleSystemControllerLOD.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"

#include <algorithm>

namespace Palomir::EffectSystem
{

PMR_REFLECT(ParticleSystemControllerLOD::LODGroup)
{
    PMR_FIELD(sceneObjects);
}

PMR_REFLECT(ParticleSystemControllerLOD, Behaviour)
{
    PMR_FIELD(m_LODGroup);
}

std::vector<std::pair<Ref<SceneObject>, bool>>& ParticleSystemControllerLOD::s_SceneObjectActiveState()
{
    return Immortal<std::vector<std::pair<Ref<SceneObject>, bool>>, ParticleSystemControllerLOD>();
}

void ParticleSystemControllerLOD::Reg()
{
    // Both `Awake` and `OnEnable` register; the flag keeps the handler from being added twice,
    // which would run each change twice.
    if (m_HasReg)
    {
        return;
    }
    m_HasReg = true;
    EffectSystemLocator::onEffectLODChanged() += Bind(this, &ParticleSystemControllerLOD::ChangeLODSetting);
}

void ParticleSystemControllerLOD::UnReg()
{
    if (!m_HasReg)
    {
        return;
    }
    // Removal binds the same object and method as `Reg`, so that it matches the handler added
    // there.
    EffectSystemLocator::onEffectLODChanged() -= Bind(this, &ParticleSystemControllerLOD::ChangeLODSetting);
    m_HasReg = false;
}

void ParticleSystemControllerLOD::Awake()
{
    Reg();
}

void ParticleSystemControllerLOD::OnEnable()
{
    Reg();
}

void ParticleSystemControllerLOD::Start()
{
    ChangeLODSetting(EffectSystemLocator::globalEffectLOD(), EffectSystemLocator::maxGlobalEffectLOD());
}

void ParticleSystemControllerLOD::OnDisable()
{
    UnReg();
}

void ParticleSystemControllerLOD::OnDestroy()
{
    UnReg();
}

void ParticleSystemControllerLOD::ChangeLODSetting(int lodindex, int maxIndex)
{
    PmrDebug::LogWarningFormat("ParticleSystemControllerLOD ChangeLODSetting {0} {1}", lodindex, maxIndex);
    // With three groups, level 2 shows the last group and level 3 goes to `OutOfLOD`. The cast
    // keeps the comparison signed, so level -1 reaches `ChangeLOD`, matches no group and hides
    // all.
    if (lodindex < static_cast<int>(m_LODGroup.size()))
    {
        ChangeLOD(lodindex);
        return;
    }
    OutOfLOD();
}

void ParticleSystemControllerLOD::Record(const Ref<SceneObject>& sceneObject, bool active, bool overrides)
{
    auto& records = s_SceneObjectActiveState();
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.first == sceneObject; });
    if (found == records.end())
    {
        records.emplace_back(sceneObject, active);
    }
    else if (overrides)
    {
        // Only the current group overrides. For an object in groups 0 and 2, level 2 records false
        // and then true, while level 0 records true and group 2 leaves it so.
        found->second = active;
    }
}

void ParticleSystemControllerLOD::ChangeLOD(int index)
{
    for (std::size_t group = 0; group < m_LODGroup.size(); ++group)
    {
        const bool current = static_cast<int>(group) == index;
        for (const Ref<SceneObject>& sceneObject : m_LODGroup[group].sceneObjects)
        {
            if (sceneObject)
            {
                Record(sceneObject, current, current);
            }
        }
    }
    // Applied from a moved-out copy, since activation calls out and may switch another template.
    auto records = std::move(s_SceneObjectActiveState());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before a nested
    // switch can fill it.
    s_SceneObjectActiveState().clear();
    for (const auto& [sceneObject, active] : records)
    {
        sceneObject->SetActive(active);
    }
    // Clearing drops the object references but keeps the buffer, which goes back to the shared
    // list for the next switch unless a nested one left a list at least as large there.
    records.clear();
    if (s_SceneObjectActiveState().capacity() < records.capacity())
    {
        s_SceneObjectActiveState() = std::move(records);
    }
}

void ParticleSystemControllerLOD::OutOfLOD()
{
    for (const LODGroup& group : m_LODGroup)
    {
        for (const Ref<SceneObject>& sceneObject : group.sceneObjects)
        {
            if (sceneObject)
            {
                sceneObject->SetActive(false);
            }
        }
    }
    s_SceneObjectActiveState().clear();
}

} // namespace Palomir::EffectSystem
