/*
 * Animates the emission colour of a list of renderers through pooled material proxies. Starting
 * builds a proxy for each live renderer, or switches the existing proxies back to their clones;
 * the late update then advances a scaled clock and writes the curve's colour until a positive
 * duration runs out. Stopping keeps the proxies for a later start, and only destruction recycles
 * them. `m_HasProxies` tells the methods whether the pooled list is held.
 */
#include "RenderSystem/Runtime/Emission/PmrModelEmissionBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Engine/Frame/Time.h"
#include "RenderSystem/Runtime/Emission/PmrMaterialEmissionAsset.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrModelEmissionBehaviour, Behaviour)
{
    PMR_FIELD(m_EmissionRenderers);
    PMR_FIELD(m_EmissionMaterialIndex);
    PMR_FIELD(emissionSpeed);
    PMR_FIELD(m_FromEmissionColor);
    PMR_FIELD(m_ToEmissionColor);
    PMR_FIELD(m_EmissionColorCurve);
    PMR_FIELD(m_EmissionTimeDuration);
    PMR_FIELD(m_NormalizeTime);
}

namespace
{

constexpr std::string_view k_EmissionColor = "_EmissionColor";
constexpr std::string_view k_EmissionKeyword = "_EMISSION";

using ProxyLists = ListPool<Ref<PmrRendererMaterialProxy>>;

} // namespace

void PmrModelEmissionBehaviour::StartEmission()
{
    if (!enabled())
    {
        setEnabled(true);
    }
    // The id is static, so the first start of one component looks it up for all of them.
    if (s_EmissionColorPropId == -1)
    {
        s_EmissionColorPropId = Shader::PropertyToID(k_EmissionColor);
    }
    // The curve begins again at every start, also when the proxies are reused.
    m_EmissionTimePassed = 0.0f;
    if (m_HasProxies)
    {
        // Missing renderers got no proxy, so the lists can differ in length: 3 entries with one
        // missing give 2 proxies, and the smaller count keeps the index inside the proxy list.
        const std::size_t count = std::min(m_EmissionRenderProxy.size(), m_EmissionRenderers.size());
        for (std::size_t index = 0; index < count; ++index)
        {
            m_EmissionRenderProxy[index]->SwitchToInstancedMaterials();
        }
        return;
    }
    m_EmissionRenderProxy = ProxyLists::Get();
    // Set even if no renderer turns out to be live, because the list itself is on loan and has to
    // go back.
    m_HasProxies = true;
    for (const Ref<Renderer>& renderer : m_EmissionRenderers)
    {
        // An authored entry whose renderer is missing or gone has nothing to glow.
        if (!renderer)
        {
            continue;
        }
        Ref<PmrRendererMaterialProxy> proxy = PmrRendererMaterialProxy::Get();
        proxy->Initialize(renderer);
        proxy->EnableKeyword(k_EmissionKeyword);
        proxy->SwitchToInstancedMaterials();
        m_EmissionRenderProxy.push_back(std::move(proxy));
    }
}

void PmrModelEmissionBehaviour::StopEmission()
{
    if (!m_HasProxies)
    {
        return;
    }
    setEnabled(false);
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_EmissionRenderProxy)
    {
        proxy->SwitchToSharedMaterials();
    }
}

Color PmrModelEmissionBehaviour::GetColor(float timePassed) const
{
    return PmrMaterialEmissionAsset::EmissionColorAt(m_FromEmissionColor, m_ToEmissionColor, m_EmissionColorCurve,
                                                     m_EmissionTimeDuration, m_NormalizeTime, timePassed);
}

// An earlier StartEmission made proxies that hold the clones: they are kept, or the new proxies would clone the
// clones and stopping would never show the shared materials again.
void PmrModelEmissionBehaviour::Start()
{
    StartEmission();
}

void PmrModelEmissionBehaviour::LateUpdate()
{
    if (!m_HasProxies)
    {
        setEnabled(false);
        return;
    }
    // The speed scales the clock: at a speed of 2, a duration of 3 is used up after 1.5 seconds.
    m_EmissionTimePassed += Time::deltaTime() * emissionSpeed;
    // The update that passes the duration stops before it writes a colour, so the clones keep the
    // one from the update before.
    if (m_EmissionTimeDuration > 0.0f && m_EmissionTimePassed > m_EmissionTimeDuration)
    {
        StopEmission();
        return;
    }
    const Color color = GetColor(m_EmissionTimePassed);
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_EmissionRenderProxy)
    {
        if (m_EmissionMaterialIndex == -1)
        {
            proxy->SetColor(s_EmissionColorPropId, color);
        }
        else
        {
            proxy->SetColor(s_EmissionColorPropId, m_EmissionMaterialIndex, color);
        }
    }
}

// Renderers that outlive this component would go on drawing with clones that are back in the pool.
void PmrModelEmissionBehaviour::OnDestroy()
{
    if (!m_HasProxies)
    {
        return;
    }
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_EmissionRenderProxy)
    {
        // A renderer may be gone before this component; its proxy is still recycled.
        if (proxy->renderer)
        {
            proxy->SwitchToSharedMaterials();
        }
        proxy->Recycle();
    }
    ProxyLists::Release(std::move(m_EmissionRenderProxy));
    // A moved-from vector has unspecified contents, so the member is made empty again.
    m_EmissionRenderProxy = {};
    m_HasProxies = false;
}

} // namespace Palomir
