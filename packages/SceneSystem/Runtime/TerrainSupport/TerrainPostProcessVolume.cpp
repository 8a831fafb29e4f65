/*
 * Switches a list of volume objects to follow the quality level's post-effect index. Start applies
 * the current level and then subscribes to quality changes, which reach the volumes through
 * SetQuality. OnDestroy takes the subscription back only if Start made it.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainPostProcessVolume.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainPostProcessVolume, Behaviour)
{
    PMR_FIELD(m_PostProcessVolume);
    PMR_FIELD(m_CurrentIndex);
}

PMR_REFLECT(TerrainPostProcessVolumeManager, Behaviour)
{
}

void TerrainPostProcessVolume::Start()
{
    if (!PmrGameFrame::isPlaying)
    {
        return;
    }
    if (const Ref<TerrainQualitySettings>& setting = TerrainQualityGlobalSettings::currentSetting())
    {
        SetQuality(setting->postEffectIndex());
    }
    TerrainQualityGlobalSettings::onQualitySettingsChange() += Bind(this, &TerrainPostProcessVolume::OnQualityChanged);
    m_Listening = true;
}

void TerrainPostProcessVolume::OnDestroy()
{
    if (m_Listening)
    {
        TerrainQualityGlobalSettings::onQualitySettingsChange() -=
            Bind(this, &TerrainPostProcessVolume::OnQualityChanged);
        m_Listening = false;
    }
}

void TerrainPostProcessVolume::OnQualityChanged(const Ref<TerrainQualitySettings>& setting,
                                                TerrainQualityGlobalSettings::Mode mode)
{
    if (setting)
    {
        SetQuality(setting->postEffectIndex());
    }
}

void TerrainPostProcessVolume::SetQuality(int index)
{
    // While m_CurrentIndex holds its INT_MIN default, a first index of 0 still gets through.
    if (index == m_CurrentIndex)
    {
        return;
    }
    m_CurrentIndex = index;
    for (std::size_t position = 0; position < m_PostProcessVolume.size(); ++position)
    {
        if (const Ref<SceneObject>& volume = m_PostProcessVolume[position])
        {
            // With index 1 and three volumes the calls are false, true, false. `std::cmp_equal`
            // compares signed with unsigned by value, so -1 matches no position.
            volume->SetActive(std::cmp_equal(position, index));
        }
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
