#pragma once

#include "EffectSystem/Runtime/Motion/EM_AddonBehaviour.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Rendering/ShaderProperties.h"

#include <string>
#include <vector>

namespace Engine
{
class Material;
class ParticleSystem;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// An add-on that dissolves the playing unit's renderer from the ground up. Bound, it gives the renderer its own first
/// material, clipped by height, and the dissolve material as a second; every frame it writes the animated dissolve
/// value and the particle shape's clip threshold; unbound, it gives the renderer back the materials it had.
class EM_HeightDissolveController : public EM_AddonBehaviour
{
    PMR_DESCRIBED;

public:
    void EnableAddon(const Ref<IAddonEnableData>& bindData) override;
    /// Only stops updating when nothing is bound.
    void DisableAddon() override;

    float normalizeTime() const { return m_NormalizeTime; }
    void setNormalizeTime(float value) { m_NormalizeTime = value; }
    float propertyValue() const { return m_PropertyValue; }
    void setPropertyValue(float value) { m_PropertyValue = value; }
    const Ref<Renderer>& targetRenderer() const { return m_TargetRenderer; }
    bool isUpdating() const { return m_IsUpdating; }

protected:
    void Update() override;

private:
    Ref<Renderer> FindRenderer(IAddonEnableData& bindData) const;
    void Bind();

    std::string m_NodeName;
    Ref<Material> m_DissolveMaterial;
    Ref<ParticleSystem> m_TargetParticleSystem;
    AnimationCurve m_ParticleSystemClipValueCurve;
    float m_NormalizeTime = 0.0f;
    bool m_IsUpdating = false;
    std::string m_PropertyName;
    float m_PropertyValue = 0.0f;
    std::vector<Ref<Material>> m_OriginalMaterialArray;
    Ref<Renderer> m_TargetRenderer;
    int m_PropertyID = 0;

    /// One block for every instance; each writes it just before handing it to its renderer.
    static const Ref<MaterialPropertyBlock>& s_SharedMaterialProperty();
};

} // namespace Palomir::EffectSystem
