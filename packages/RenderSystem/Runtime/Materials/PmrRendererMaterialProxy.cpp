/*
 * Lends a renderer editable clones of its materials and recycles clones and proxies through static
 * pools. The normal order of calls is Get, Initialize, any changes and switches, then Recycle.
 * Initialize and SetupExternalMaterials mark the clones out of date, and the next change or switch
 * to clones builds them from the list in force. Returned clones lose their textures and wait as
 * spares shared by all proxies. A group holds one proxy for each renderer it was given and passes
 * its calls on in order.
 */
#include "RenderSystem/Runtime/Materials/PmrRendererMaterialProxy.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "RenderSystem/Runtime/Materials/MaterialCopies.h"

#include <utility>

namespace Palomir
{

namespace
{

// Takes the item returned last, or makes one when the pool is empty. An item comes back as its
// last user left it, so Recycle has to reset it before pooling it.
template <class T>
Ref<T> PopOrMake(std::vector<Ref<T>>& pool)
{
    if (pool.empty())
    {
        return New<T>();
    }
    Ref<T> item = std::move(pool.back());
    pool.pop_back();
    return item;
}

} // namespace

PmrRendererMaterialProxy::PmrRendererMaterialProxy() = default;

Ref<PmrRendererMaterialProxy> PmrRendererMaterialProxy::Get()
{
    Ref<PmrRendererMaterialProxy> proxy = PopOrMake(s_Pool());
    // While this is still set, Recycle takes the proxy for a free one and returns early, so it
    // would not reach the pool again.
    proxy->m_IsFree = false;
    return proxy;
}

// Needs a renderer, since its material list is read at once. Clones made for an earlier renderer
// stay until the next MakeClones, which returns them before building new ones.
void PmrRendererMaterialProxy::Initialize(const Ref<Renderer>& renderer)
{
    this->renderer = renderer;
    sharedMaterials = renderer->sharedMaterials();
    m_RuntimeSharedMaterials = nullptr;
    m_InstancedMaterialsDirty = true;
}

// The list stays shared with the caller: later edits to it show in SwitchToSharedMaterials, but
// the clones follow only after they are marked out of date again.
void PmrRendererMaterialProxy::SetupExternalMaterials(std::shared_ptr<const MaterialList> externalMaterials)
{
    ReturnClones();
    m_RuntimeSharedMaterials = std::move(externalMaterials);
    m_InstancedMaterialsDirty = true;
}

// A renderer that the scene destroyed has nothing left to show, so a switch passes it by; one never given raises.
void PmrRendererMaterialProxy::SwitchToInstancedMaterials()
{
    MakeClones();
    if (!renderer.isDestroyed())
    {
        renderer->setMaterials(instancedMaterials);
    }
}

// The clones are kept, so a later switch back shows them with the changes made so far.
void PmrRendererMaterialProxy::SwitchToSharedMaterials()
{
    if (!renderer.isDestroyed())
    {
        renderer->setSharedMaterials(runtimeSharedMaterials());
    }
}

// Changes the clones without switching the renderer to them. The change is lost when the runtime
// list is replaced, since new clones start from the originals.
void PmrRendererMaterialProxy::EnableKeyword(std::string_view keyword)
{
    MakeClones();
    for (const Ref<Material>& clone : instancedMaterials)
    {
        if (clone)
        {
            clone->EnableKeyword(keyword);
        }
    }
}

void PmrRendererMaterialProxy::DisableKeyword(std::string_view keyword)
{
    MakeClones();
    for (const Ref<Material>& clone : instancedMaterials)
    {
        if (clone)
        {
            clone->DisableKeyword(keyword);
        }
    }
}

void PmrRendererMaterialProxy::SetFloat(int pid, float value)
{
    // Building first means that a value set before the first switch is already on the clones when
    // the renderer receives them.
    MakeClones();
    for (const Ref<Material>& clone : instancedMaterials)
    {
        if (clone)
        {
            clone->SetFloat(pid, value);
        }
    }
}

void PmrRendererMaterialProxy::SetColor(int pid, Color color)
{
    MakeClones();
    for (const Ref<Material>& clone : instancedMaterials)
    {
        if (clone)
        {
            clone->SetColor(pid, color);
        }
    }
}

void PmrRendererMaterialProxy::SetFloat(int pid, int materialIndex, float value)
{
    MakeClones();
    // The index counts empty slots too, as in the runtime list. Unlike the loops above, this does
    // not skip an empty slot, so the index must name a filled one.
    At(instancedMaterials, materialIndex)->SetFloat(pid, value);
}

void PmrRendererMaterialProxy::SetColor(int pid, int materialIndex, Color color)
{
    MakeClones();
    At(instancedMaterials, materialIndex)->SetColor(pid, color);
}

void PmrRendererMaterialProxy::Recycle()
{
    // Stacked twice, it would go to two users.
    if (std::exchange(m_IsFree, true))
    {
        return;
    }
    ReturnClones();
    sharedMaterials.clear();
    // Emptied in place, not replaced: a caller that kept this pointer shares the list with the
    // proxy's next user.
    externalSharedMaterials->clear();
    renderer = nullptr;
    m_RuntimeSharedMaterials = nullptr;
    m_InstancedMaterialsDirty = true;
    s_Pool().emplace_back(this);
}

Ref<Material> PmrRendererMaterialProxy::GetMaterialFromPool(const Ref<Material>& /*baseMaterial*/)
{
    // A spare that was destroyed meanwhile reads as empty and is dropped.
    std::vector<Ref<Material>>& spares = s_MaterialInstancePool();
    while (!spares.empty())
    {
        Ref<Material> spare = std::move(spares.back());
        spares.pop_back();
        if (spare)
        {
            return spare;
        }
    }
    return MaterialCopies::MakeBlank();
}

Ref<Material> PmrRendererMaterialProxy::CloneMaterialFromPool(const Ref<Material>& baseMaterial)
{
    Ref<Material> clone = GetMaterialFromPool(baseMaterial);
    // A spare still carries its last user's values, textures aside, so they are overwritten before
    // the clone is used. The base material must not be empty; MakeClones tests that before it
    // calls.
    MaterialCopies::CopyInto(*clone, *baseMaterial);
    return clone;
}

void PmrRendererMaterialProxy::RecycleMaterialInstance(const Ref<Material>& cloneMaterial)
{
    // A clone destroyed while it was out has nothing left to keep.
    if (!cloneMaterial)
    {
        return;
    }
    std::vector<Ref<Material>>& spares = s_MaterialInstancePool();
    // With 63 spares this clone becomes the 64th; with 64 it is destroyed, which bounds what a
    // burst of clones leaves behind.
    if (CountOf(spares) >= k_MaxMaterialInstancePoolSize)
    {
        Destroy(cloneMaterial);
        return;
    }
    MaterialCopies::StripTextures(*cloneMaterial);
    spares.push_back(cloneMaterial);
}

std::vector<Ref<PmrRendererMaterialProxy>>& PmrRendererMaterialProxy::s_Pool()
{
    return Immortal<std::vector<Ref<PmrRendererMaterialProxy>>, PmrRendererMaterialProxy>();
}

std::vector<Ref<Material>>& PmrRendererMaterialProxy::s_MaterialInstancePool()
{
    return Immortal<std::vector<Ref<Material>>, PmrRendererMaterialProxy>();
}

// An external list that is set but empty still takes precedence, and then there are no clones.
const MaterialList& PmrRendererMaterialProxy::runtimeSharedMaterials() const
{
    return m_RuntimeSharedMaterials ? *m_RuntimeSharedMaterials : sharedMaterials;
}

void PmrRendererMaterialProxy::MakeClones()
{
    if (!m_InstancedMaterialsDirty)
    {
        return;
    }
    m_InstancedMaterialsDirty = false;
    // Returning the old clones first lets the loop below take them again as spares instead of
    // making new materials.
    ReturnClones();
    // An empty slot stays empty, so that the clones keep the slots' places.
    for (const Ref<Material>& material : runtimeSharedMaterials())
    {
        // For the list A, none, B the clones are a copy of A, none and a copy of B, so index 2
        // still means B.
        instancedMaterials.push_back(material ? CloneMaterialFromPool(material) : nullptr);
    }
}

void PmrRendererMaterialProxy::ReturnClones()
{
    for (const Ref<Material>& clone : instancedMaterials)
    {
        RecycleMaterialInstance(clone);
    }
    // Without this the next return would pool the same clones again, and two proxies could be
    // given one material.
    instancedMaterials.clear();
}

Ref<RendererMaterialProxyGroup> RendererMaterialProxyGroup::Get()
{
    Ref<RendererMaterialProxyGroup> group = PopOrMake(s_Pool());
    group->m_IsFree = false;
    return group;
}

// A renderer listed twice gets two proxies, each with its own clones.
void RendererMaterialProxyGroup::Initialize(const std::vector<Ref<Renderer>>& renderers)
{
    for (const Ref<Renderer>& renderer : renderers)
    {
        Ref<PmrRendererMaterialProxy> proxy = PmrRendererMaterialProxy::Get();
        proxy->Initialize(renderer);
        m_RendererMaterialProxy.push_back(std::move(proxy));
    }
}

void RendererMaterialProxyGroup::SwitchToInstancedMaterials()
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->SwitchToInstancedMaterials();
    }
}

void RendererMaterialProxyGroup::SwitchToSharedMaterials()
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->SwitchToSharedMaterials();
    }
}

void RendererMaterialProxyGroup::EnableKeyword(std::string_view keyword)
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->EnableKeyword(keyword);
    }
}

void RendererMaterialProxyGroup::DisableKeyword(std::string_view keyword)
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->DisableKeyword(keyword);
    }
}

void RendererMaterialProxyGroup::SetFloat(int pid, float value)
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->SetFloat(pid, value);
    }
}

void RendererMaterialProxyGroup::SetColor(int pid, Color color)
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->SetColor(pid, color);
    }
}

// The index must fit every renderer. With renderers of three and one materials, index 2 changes
// the first, then the second raises, and the proxies after it are not reached.
void RendererMaterialProxyGroup::SetFloat(int pid, int materialIndex, float value)
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->SetFloat(pid, materialIndex, value);
    }
}

void RendererMaterialProxyGroup::SetColor(int pid, int materialIndex, Color color)
{
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->SetColor(pid, materialIndex, color);
    }
}

void RendererMaterialProxyGroup::Recycle()
{
    // Stacked twice, it would go to two users.
    if (std::exchange(m_IsFree, true))
    {
        return;
    }
    for (const Ref<PmrRendererMaterialProxy>& proxy : m_RendererMaterialProxy)
    {
        proxy->Recycle();
    }
    // The proxies may now be handed to other users, so the group must let go of them before it is
    // pooled itself.
    m_RendererMaterialProxy.clear();
    s_Pool().emplace_back(this);
}

std::vector<Ref<RendererMaterialProxyGroup>>& RendererMaterialProxyGroup::s_Pool()
{
    return Immortal<std::vector<Ref<RendererMaterialProxyGroup>>, RendererMaterialProxyGroup>();
}

} // namespace Palomir
