#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"

#include <climits>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Shows the one of its prepared volume objects whose position is the quality level's post-effect index.
class TerrainPostProcessVolume : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Acts only on a new index; one outside the array leaves every volume object inactive.
    void SetQuality(int index);

    int currentIndex() const { return m_CurrentIndex; }

    std::vector<Ref<SceneObject>> m_PostProcessVolume;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnQualityChanged(const Ref<TerrainQualitySettings>& setting, TerrainQualityGlobalSettings::Mode mode);

    int m_CurrentIndex = INT_MIN;
    bool m_Listening = false;
};

/// Marks the object that holds a map's post-process volumes.
class TerrainPostProcessVolumeManager : public Behaviour
{
    PMR_DESCRIBED;
};

} // namespace Palomir::SceneSystem::TerrainSupport
