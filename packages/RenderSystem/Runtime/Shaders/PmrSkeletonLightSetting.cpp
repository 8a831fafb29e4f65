/*
 * Copies three authored weights into one global shader vector in each `LateUpdate`, and keeps
 * `current` pointing at the data of the setting that last woke or was enabled. `current` shares
 * the component's own data object, so a weight changed through either is seen by both and reaches
 * the shaders at the next `LateUpdate`.
 */
#include "RenderSystem/Runtime/Shaders/PmrSkeletonLightSetting.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir
{

PMR_REFLECT(PmrSkeletonLightSetting::SkeletonLightSettingData)
{
    PMR_FIELD(m_MainLightWeight);
    PMR_FIELD(m_BakedShadowWeight);
    PMR_FIELD(m_LightProbWeight);
}

PMR_REFLECT(PmrSkeletonLightSetting, Behaviour)
{
    PMR_FIELD(m_SkeletonLightSettingData);
}

namespace
{

constexpr std::string_view k_WeightsName = "_SkeletonMainLightWeights";

} // namespace

void PmrSkeletonLightSetting::SkeletonLightSettingData::UpdateValues()
{
    _SkeletonMainLightWeights.x = m_MainLightWeight;
    _SkeletonMainLightWeights.y = m_BakedShadowWeight;
    _SkeletonMainLightWeights.z = m_LightProbWeight;
    // The vector is global, so with several settings enabled the shaders see the weights of
    // whichever published last, whatever `current` holds.
    Shader::globals().SetVector(PropertyId(), _SkeletonMainLightWeights);
}

void PmrSkeletonLightSetting::SkeletonLightSettingData::OnDestroy()
{
    _SkeletonMainLightWeights.x = 0.0f;
    _SkeletonMainLightWeights.y = 0.0f;
    _SkeletonMainLightWeights.z = 0.0f;
    Shader::globals().SetVector(PropertyId(), _SkeletonMainLightWeights);
}

int PmrSkeletonLightSetting::SkeletonLightSettingData::PropertyId()
{
    // 0 stands for "not looked up yet". The id is cached in each data object, so each one looks
    // the name up for itself.
    if (s_SkeletonMainLightWeights_PropID == 0)
    {
        s_SkeletonMainLightWeights_PropID = Shader::PropertyToID(k_WeightsName);
    }
    return s_SkeletonMainLightWeights_PropID;
}

Ref<PmrSkeletonLightSetting::SkeletonLightSettingData>& PmrSkeletonLightSetting::current()
{
    return Immortal<Ref<SkeletonLightSettingData>, PmrSkeletonLightSetting>();
}

void PmrSkeletonLightSetting::Awake()
{
    current() = m_SkeletonLightSettingData;
}

void PmrSkeletonLightSetting::OnEnable()
{
    current() = m_SkeletonLightSettingData;
}

void PmrSkeletonLightSetting::LateUpdate()
{
    m_SkeletonLightSettingData->UpdateValues();
}

void PmrSkeletonLightSetting::OnDisable()
{
    // Only `current` is cleared here. The weights published last stay in the global vector until
    // `OnDestroy` zeroes them or another setting publishes.
    current() = nullptr;
}

void PmrSkeletonLightSetting::OnDestroy()
{
    current() = nullptr;
    m_SkeletonLightSettingData->OnDestroy();
}

} // namespace Palomir
