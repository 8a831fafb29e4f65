/*
 * Puts an object's renderers behind a group that is created on demand, and forwards layer,
 * visibility, property and keyword changes to it. The behaviour itself remembers the last layer
 * and visibility, which lets it skip repeated values and hold a visibility that arrives before the
 * group exists. Other changes made without a group are dropped. A despawn forgets the visibility
 * but keeps the group, which is recycled only on destruction.
 */
#include "PoolSystem/Runtime/Renderers/RendererGroupBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"

namespace Palomir
{

PMR_REFLECT(RendererGroupBehaviour, PooledAssetOwnerBehaviour)
{
}

std::shared_ptr<RendererList> RendererGroupBehaviour::renderers() const
{
    return m_RendererGroup ? m_RendererGroup->renderers() : nullptr;
}

void RendererGroupBehaviour::CacheRenderers()
{
    // `SetRenderers` creates the group too, so caching after it is refused just like caching
    // twice.
    if (m_RendererGroup)
    {
        PmrDebug::LogError(RendererGroupBase::k_AlreadyCachedMessage);
        return;
    }
    // Recorded so that `SetRendererLayer` can tell a real change from a repeated value.
    m_RendererLayer = sceneObject()->layer();
    m_RendererGroup = PoolSystem::RendererGroup::Create();
    m_RendererGroup->CacheRenderers(sceneObject());
    // Applies a visibility requested before caching: `SetRendererEnable(false)` without a group
    // only stores 0, and this step then hides the new renderers.
    if (m_RendererEnableFlag != k_NoVisibilityYet)
    {
        SetRendererEnableInternal(m_RendererEnableFlag == 1);
    }
}

void RendererGroupBehaviour::SetRenderers(std::span<const Ref<Renderer>> renderers)
{
    if (!m_RendererGroup)
    {
        m_RendererGroup = PoolSystem::RendererGroup::Create();
    }
    m_RendererGroup->SetRenderers(renderers);
}

void RendererGroupBehaviour::GetRenderers(RendererList& renderers) const
{
    if (!m_RendererGroup)
    {
        EngineLog::Error(Format("[RendererGroup.GetRenderers] CacheRenderers should be called before {0}", name()));
        return;
    }
    m_RendererGroup->GetRenderers(renderers);
}

void RendererGroupBehaviour::SetRendererLayer(int layer)
{
    if (m_RendererGroup && layer != m_RendererLayer)
    {
        sceneObject()->setLayer(layer);
        m_RendererLayer = layer;
        m_RendererGroup->SetRendererLayer(layer);
    }
}

void RendererGroupBehaviour::SetRendererEnable(bool flag)
{
    const std::uint8_t visibility = flag ? 1 : 0;
    // The value is stored even when there is no group to receive it, and a repeated value goes no
    // further.
    if (std::exchange(m_RendererEnableFlag, visibility) != visibility)
    {
        SetRendererEnableInternal(flag);
    }
}

void RendererGroupBehaviour::SetRendererEnableInternal(bool flag)
{
    // The local copy keeps the group alive during the call, even if code it runs clears the
    // member.
    if (const auto group = m_RendererGroup)
    {
        group->SetRendererEnable(flag);
    }
}

void RendererGroupBehaviour::SetRendererPropertyBlock(const Ref<MaterialPropertyBlock>& block)
{
    if (m_RendererGroup)
    {
        m_RendererGroup->SetRendererPropertyBlock(block);
    }
}

void RendererGroupBehaviour::SetRendererProperty(const RendererAction& onRendererFound)
{
    // Held locally because the caller's action may run anything, including code that gives up this
    // group.
    if (const auto group = m_RendererGroup)
    {
        group->SetRendererProperty(onRendererFound);
    }
}

void RendererGroupBehaviour::SetMaterialKeyword(std::string_view keyword, bool isEnable)
{
    if (m_RendererGroup)
    {
        m_RendererGroup->SetMaterialKeyword(keyword, isEnable);
    }
}

void RendererGroupBehaviour::OnDespawnToSpawnPool()
{
    // Without this, the next user's first `SetRendererEnable` would be skipped if it matched the
    // previous user's value.
    m_RendererEnableFlag = k_NoVisibilityYet;
    if (m_RendererGroup)
    {
        m_RendererGroup->ForgetRendererEnable();
    }
}

void RendererGroupBehaviour::OnDestroy()
{
    PooledAssetOwnerBehaviour::OnDestroy();
    if (m_RendererGroup)
    {
        // The member is emptied before the group is recycled, so later calls on this behaviour
        // find no group and cannot touch one that may be in use elsewhere.
        PoolSystem::RendererGroup::Recycle(std::exchange(m_RendererGroup, nullptr));
    }
}

} // namespace Palomir
