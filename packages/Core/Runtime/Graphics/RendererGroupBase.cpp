/*
 * Applies layer, visibility and property-block changes to a cached list of renderers. A setter
 * first stores its value in a member, then sends a bound action through `SetRendererProperty`, and
 * that action reads the member for each renderer. The layer and visibility setters stop early when
 * the value equals the stored one, which `SetRenderers` and `OnRecycle` reset. The list sits
 * behind a shared pointer, because callers and running passes may hold it too.
 */
#include "Core/Runtime/Graphics/RendererGroupBase.h"

#include "Base/Collections/Lists.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Pools/TempList.h"

namespace Palomir
{

namespace
{

// Reads the size again at each step, so renderers that the action appends are visited in the same
// pass.
void ApplyToAll(const RendererList& renderers, FunctionRef<void(const Ref<Renderer>&)> action)
{
    // By index and by value, since the action may change the list.
    for (std::size_t index = 0; index < renderers.size(); ++index)
    {
        action(Ref(renderers[index]));
    }
}

void ApplyToLiveAndDropOthers(RendererList& renderers, const RendererAction& action)
{
    // Going backwards, a removal shifts only renderers already visited. The minimum covers an
    // action that shortens the list: if 4 renderers are left after the one at index 8, the walk
    // goes on at min(8, 4) - 1 = 3, the new last one.
    for (int index = CountOf(renderers) - 1; index >= 0; index = std::min(index, CountOf(renderers)) - 1)
    {
        if (const Ref<Renderer> renderer = At(renderers, index))
        {
            action(renderer);
        }
        else
        {
            RemoveAt(renderers, index);
        }
    }
}

} // namespace

RendererGroupBase::RendererGroupBase()
    : m_OnRendererChangeLayerFlag(Bind(this, &RendererGroupBase::OnRendererChangeLayerFlag)),
      m_OnRendererChangeEnableFlag(Bind(this, &RendererGroupBase::OnRendererChangeEnableFlag)),
      m_OnSetRendererPropertyBlock(Bind(this, &RendererGroupBase::OnSetRendererPropertyBlock))
{
}

void RendererGroupBase::GetRenderers(RendererList& renderers) const
{
    renderers.insert(renderers.end(), m_Renderers->begin(), m_Renderers->end());
}

void RendererGroupBase::CacheRenderers(const Ref<SceneObject>& sceneObject)
{
    // The exchange sets the flag and yields its old value, so the first call passes and later ones
    // stop here until `OnRecycle` clears it. `SetRenderers` neither reads nor sets the flag.
    if (std::exchange(m_HasInitialized, true))
    {
        EngineLog::Error(std::string(k_AlreadyCachedMessage));
        return;
    }
    RendererList found = ListPool<Ref<Renderer>>::Get();
    sceneObject->GetComponentsInChildren(true, found);
    AdoptPooledList(std::move(found));
}

void RendererGroupBase::SetRenderers(std::span<const Ref<Renderer>> renderers)
{
    // The copy is complete before the old list goes back to the pool, so the span may view the
    // group's own renderers.
    RendererList copy = ListPool<Ref<Renderer>>::Get();
    copy.assign(renderers.begin(), renderers.end());
    AdoptPooledList(std::move(copy));
    ForgetAppliedState();
}

void RendererGroupBase::SetRenderers(std::shared_ptr<RendererList> renderers)
{
    // A null argument becomes a new empty list, which keeps `m_Renderers` non-null; the other
    // methods dereference it without a test.
    m_Renderers = renderers ? std::move(renderers) : std::make_shared<RendererList>();
    ForgetAppliedState();
}

void RendererGroupBase::RemoveNullElementsFromRenderers(int errorCount)
{
    std::erase(*m_Renderers, nullptr);
}

void RendererGroupBase::SetRendererLayer(int layer)
{
    // The range test comes first, so a negative layer leaves the stored one alone. Setting layer 5
    // twice in a row applies it once.
    if (layer >= 0 && std::exchange(m_RendererLayer, layer) != layer)
    {
        SetRendererProperty(m_OnRendererChangeLayerFlag);
    }
}

void RendererGroupBase::SetRendererEnable(bool flag)
{
    // The flag is an int because it has a third state: -1 differs from both 0 and 1, so the first
    // call after a reset applies either value.
    if (std::exchange(m_RendererEnableFlag, int{flag}) != int{flag})
    {
        SetRendererProperty(m_OnRendererChangeEnableFlag);
    }
}

void RendererGroupBase::SetRendererPropertyBlock(const Ref<MaterialPropertyBlock>& block)
{
    m_TempMaterialPropertyBlock = block;
    // The block is let go on leaving the method, even when an action throws.
    const ScopeExit dropBlock([this] { m_TempMaterialPropertyBlock = nullptr; });
    SetRendererProperty(m_OnSetRendererPropertyBlock);
}

void RendererGroupBase::SetRendererProperty(const RendererAction& onRendererFound)
{
    // This second pointer keeps the list alive if an action calls `SetRenderers`. It also raises
    // the use count, so `AdoptPooledList` gives the group a new list and the pass finishes on the
    // old one.
    const std::shared_ptr<RendererList> held = m_Renderers;
    if (isInSafeMode())
    {
        ApplyToLiveAndDropOthers(*held, onRendererFound);
    }
    else
    {
        ApplyToAll(*held, onRendererFound);
    }
}

void RendererGroupBase::SetMaterialKeyword(std::string_view keyword, bool isEnable)
{
    for (const Ref<Renderer>& renderer : *m_Renderers)
    {
        for (const Ref<Material>& material : renderer->materials())
        {
            if (material)
            {
                isEnable ? material->EnableKeyword(keyword) : material->DisableKeyword(keyword);
            }
        }
    }
}

void RendererGroupBase::OnRecycle()
{
    m_Renderers->clear();
    m_HasInitialized = false;
    ForgetAppliedState();
}

void RendererGroupBase::OnRendererChangeLayerFlag(const Ref<Renderer>& renderer) const
{
    renderer->sceneObject()->setLayer(m_RendererLayer);
}

void RendererGroupBase::OnRendererChangeEnableFlag(const Ref<Renderer>& renderer) const
{
    renderer->setEnabled(m_RendererEnableFlag == 1);
}

void RendererGroupBase::OnSetRendererPropertyBlock(const Ref<Renderer>& renderer) const
{
    renderer->SetPropertyBlock(m_TempMaterialPropertyBlock);
}

void RendererGroupBase::AdoptPooledList(RendererList list)
{
    // A list that somebody else holds too is left to them.
    if (m_Renderers.use_count() > 1)
    {
        m_Renderers = std::make_shared<RendererList>();
    }
    // Swaps the new contents in and gives the former ones to the pool. After the branch above,
    // those are just an empty list, and the shared one stays untouched.
    ListPool<Ref<Renderer>>::Release(std::exchange(*m_Renderers, std::move(list)));
}

void RendererGroupBase::ForgetAppliedState()
{
    m_RendererLayer = k_NoneYet;
    ForgetRendererEnable();
}

} // namespace Palomir
