#pragma once

#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Publishes the light weights of the skeletal-animation shaders as "_SkeletonMainLightWeights" late in every frame,
/// and tells the render pipeline through `current` that a setting is active. The last one enabled wins; disabling or
/// destroying any setting clears `current`, even while another is enabled.
class PmrSkeletonLightSetting : public Behaviour
{
    PMR_DESCRIBED;

public:
    class SkeletonLightSettingData : public virtual Object
    {
        PMR_DESCRIBED;

    public:
        /// Publishes the three weights as x, y and z; w keeps its value.
        void UpdateValues();
        /// Publishes zero weights.
        void OnDestroy();

        float mainLightWeight() const { return m_MainLightWeight; }
        void setMainLightWeight(float value) { m_MainLightWeight = value; }
        float bakedShadowWeight() const { return m_BakedShadowWeight; }
        void setBakedShadowWeight(float value) { m_BakedShadowWeight = value; }
        float lightProbWeight() const { return m_LightProbWeight; }
        void setLightProbWeight(float value) { m_LightProbWeight = value; }

        Vector4 _SkeletonMainLightWeights; ///< As last published.

    private:
        int PropertyId();

        float m_MainLightWeight = 0.0f;
        float m_BakedShadowWeight = 0.0f;
        float m_LightProbWeight = 0.0f;
        int s_SkeletonMainLightWeights_PropID = 0; ///< 0 until the first publication.
    };

    /// Nothing here reads it.
    static inline bool enableSkeletonLightSetting = false;
    /// The data of the active setting, or empty.
    static Ref<SkeletonLightSettingData>& current();

    float mainLightWeight() const { return m_SkeletonLightSettingData->mainLightWeight(); }
    void setMainLightWeight(float value) { m_SkeletonLightSettingData->setMainLightWeight(value); }
    float bakedShadowWeight() const { return m_SkeletonLightSettingData->bakedShadowWeight(); }
    void setBakedShadowWeight(float value) { m_SkeletonLightSettingData->setBakedShadowWeight(value); }
    float lightProbWeight() const { return m_SkeletonLightSettingData->lightProbWeight(); }
    void setLightProbWeight(float value) { m_SkeletonLightSettingData->setLightProbWeight(value); }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<SkeletonLightSettingData> m_SkeletonLightSettingData = New<SkeletonLightSettingData>();
};

} // namespace Palomir
