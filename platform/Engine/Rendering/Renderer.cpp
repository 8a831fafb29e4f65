/*
 * Keeps what a renderer carries between frames: its materials, property values and sorting layer,
 * and whether a camera sees it. Culling in `RenderPipeline` calls `MarkSeen`, then
 * `SetVisible(true)`, then `SendBeforeObjectRender` if the renderer is active; the frame's end
 * calls `SetVisible(false)` on live renderers not seen in that frame. Both visibility calls also
 * maintain counts shared by all renderers, by which `AllVisibleWereSeen` lets that last walk be
 * skipped. Materials stay shared until `material` or `materials` swaps in copies.
 */
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SortingLayer.h"

#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

#include <typeinfo>
#include <utility>

namespace Engine
{

PMR_REFLECT_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly);

PMR_REFLECT(Renderer, EngineComponent)
{
    PMR_FIELD(m_Materials);
    PMR_FIELD(sortingLayer);
    PMR_FIELD(sortingOrder);
    PMR_FIELD(shadowCastingMode);
    PMR_FIELD(renderingLayerMask);
    PMR_FIELD(lightmapIndex);
    PMR_FIELD(lightmapScaleOffset);
    PMR_FIELD(reflectionProbeUsage);
    PMR_FIELD(lightProbeUsage);
    PMR_FIELD(motionVectorGenerationMode);
}

namespace
{

// An empty reference gives null, which still takes a place when component lists are compared.
const std::type_info* ClassOf(const Ref<Component>& component)
{
    const Component* object = component.Get();
    return object != nullptr ? &typeid(*object) : nullptr;
}

/// Whether a class of component receives the renderer's messages, by its run-time type.
bool IsReceiverClass(const Component& component)
{
    // The answer depends on the class alone, so the cast runs once for a class and later
    // components of it need only the lookup.
    auto& known = Immortal<HashMap<const std::type_info*, bool>, IRendererReceiver>();
    const std::type_info* type = &typeid(component);
    if (const bool* answer = known.Find(type))
    {
        return *answer;
    }
    const bool isReceiver = dynamic_cast<const IRendererReceiver*>(&component) != nullptr;
    known.Add(type, isReceiver);
    return isReceiver;
}

/// How many renderers are visible, and how many of those a camera saw in `frame`: when the two are equal, the frame's
/// end has nothing to turn invisible and need not look at every renderer.
struct VisibilityCounts
{
    int visible = 0;
    int seenVisible = 0;
    int frame = -1;
};

/// The counts, begun anew for a new frame, in which no renderer has been seen yet.
VisibilityCounts& CountsNow()
{
    auto& counts = Immortal<VisibilityCounts, Renderer>();
    const int frame = Time::frameCount();
    if (counts.frame != frame)
    {
        counts.frame = frame;
        // `visible` carries over, since visibility lasts until something changes it; the seen
        // count belongs to one frame.
        counts.seenVisible = 0;
    }
    return counts;
}

} // namespace

Bounds Renderer::bounds() const
{
    return localBounds().Transformed(sceneObject()->transform()->localToWorldMatrix());
}

Ref<Material> Renderer::sharedMaterial() const
{
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::setSharedMaterial(Ref<Material> material)
{
    if (m_Materials.empty())
    {
        m_Materials.emplace_back();
    }
    m_Materials.front() = std::move(material);
}

const std::vector<Ref<Material>>& Renderer::materials()
{
    for (Ref<Material>& material : m_Materials)
    {
        MakeOwn(material);
    }
    return m_Materials;
}

Ref<Material> Renderer::material()
{
    if (!m_Materials.empty())
    {
        MakeOwn(m_Materials.front());
    }
    return sharedMaterial();
}

void Renderer::setMaterials(const std::vector<Ref<Material>>& materials)
{
    m_Materials = materials;
    // Entries whose material is gone are dropped first. Earlier own materials that are still alive
    // stay listed, so putting one back later causes no copy.
    std::erase(m_OwnMaterials, nullptr);
    for (const Ref<Material>& material : m_Materials)
    {
        if (material && !Contains(m_OwnMaterials, material))
        {
            m_OwnMaterials.emplace_back(material);
        }
    }
}

void Renderer::SetPropertyBlock(const Ref<MaterialPropertyBlock>& block)
{
    if (block)
    {
        m_BlockValues = *block;
    }
    else
    {
        m_BlockValues.Clear();
    }
}

void Renderer::GetPropertyBlock(const Ref<MaterialPropertyBlock>& block) const
{
    // Assigns just the `ShaderProperties` part of the block. Unlike in `SetPropertyBlock`, the
    // reference must not be empty.
    static_cast<ShaderProperties&>(*block) = m_BlockValues;
}

LiveComponents& Renderer::liveList() const
{
    return live();
}

void Renderer::OnLiveChanged(bool isLive)
{
    if (!isLive)
    {
        // The frame's end visits live renderers only, so one that leaves while visible is
        // uncounted here; otherwise `visible` would stay too high.
        SetVisible(false);
    }
}

LiveComponents& Renderer::live()
{
    return Immortal<LiveComponents, Renderer>();
}

void Renderer::MakeOwn(Ref<Material>& material)
{
    // A material already in the own list is kept, so a second call copies nothing. Two slots
    // sharing one material get a copy each, as the original is not in that list.
    if (material && !Contains(m_OwnMaterials, material))
    {
        material = material->Copy();
        material->setName(material->name() + " (Instance)");
        std::erase(m_OwnMaterials, nullptr);
        m_OwnMaterials.emplace_back(material);
    }
}

void Renderer::SendBeforeObjectRender()
{
    const auto& components = sceneObject()->components();
    // Compares classes in order, so swapping a component for another of the same class needs no
    // new look, while adding or removing one does.
    const bool isKnown = std::ranges::equal(components, m_ComponentClasses, {}, &ClassOf);
    if (!isKnown)
    {
        m_ComponentClasses.clear();
        m_HasReceiver = false;
        for (const Ref<Component>& component : components)
        {
            m_ComponentClasses.push_back(ClassOf(component));
            m_HasReceiver = m_HasReceiver || (component && IsReceiverClass(*component));
        }
    }
    if (m_HasReceiver)
    {
        Send<IRendererReceiver>(std::mem_fn(&IRendererReceiver::OnBeforeObjectRender));
    }
}

void Renderer::SetVisible(bool isVisible)
{
    if (std::exchange(m_IsVisible, isVisible) != isVisible)
    {
        // Counted before the messages, which may change it again.
        VisibilityCounts& counts = CountsNow();
        const int change = isVisible ? 1 : -1;
        counts.visible += change;
        // `MarkSeen` leaves out a renderer that is still invisible, so it is counted here: 2
        // visible and 2 seen become 3 and 3. One hidden at the frame's end was not seen, so only
        // `visible` drops.
        if (m_LastSeenFrame == counts.frame)
        {
            counts.seenVisible += change;
        }
        const auto message = isVisible ? &IRendererReceiver::OnBecomeVisible : &IRendererReceiver::OnBecomeInvisible;
        Send<IRendererReceiver>(std::mem_fn(message));
    }
}

void Renderer::MarkSeen(int frame)
{
    // Several cameras may see it in one frame, but it counts once.
    if (m_LastSeenFrame == frame)
    {
        return;
    }
    VisibilityCounts& counts = CountsNow();
    m_LastSeenFrame = frame;
    if (m_IsVisible && frame == counts.frame)
    {
        ++counts.seenVisible;
    }
}

bool Renderer::AllVisibleWereSeen()
{
    const VisibilityCounts& counts = CountsNow();
    return counts.seenVisible == counts.visible;
}

std::string Renderer::sortingLayerName() const
{
    return SortingLayer::IDToName(sortingLayer);
}

void Renderer::setSortingLayerName(std::string_view name)
{
    sortingLayer = SortingLayer::NameToID(name);
}

} // namespace Engine
