#pragma once

#include "RenderSystem/Runtime/Materials/PmrRendererMaterialProxy.h"

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// Makes a model glow: gives its renderers clones with "_EMISSION" on through material proxies, and drives their
/// "_EmissionColor" along a curve late in every frame until the duration has passed. The proxies are made at the first
/// start and kept until the component is destroyed, which gives the renderers their shared materials back.
class PmrModelEmissionBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    void StartEmission();
    /// Shows the shared materials again; the clones keep their values.
    void StopEmission();
    Color GetColor(float timePassed) const;

    float Duration() const { return m_EmissionTimeDuration; }

    float emissionSpeed = 1.0f;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline int s_EmissionColorPropId = -1;

    std::vector<Ref<Renderer>> m_EmissionRenderers;
    int m_EmissionMaterialIndex = -1; ///< -1 drives every slot.
    Color m_FromEmissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color m_ToEmissionColor{1.0f, 1.0f, 1.0f, 1.0f};
    AnimationCurve m_EmissionColorCurve;
    float m_EmissionTimeDuration = -1.0f; ///< Seconds; 0 or less is endless.
    bool m_NormalizeTime = false;
    float m_EmissionTimePassed = 0.0f;
    std::vector<Ref<PmrRendererMaterialProxy>> m_EmissionRenderProxy;
    bool m_HasProxies = false; ///< The list above is taken from the pooled lists.
};

} // namespace Palomir
