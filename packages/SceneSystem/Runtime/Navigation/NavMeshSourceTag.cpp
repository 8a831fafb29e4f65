/*
 * Mirrors the enabled state of the navigation tags in one static list of weak filter links and
 * turns that list into build sources on request. OnEnable appends and OnDisable removes, so the
 * list is right only after those hooks have run.
 */
#include "SceneSystem/Runtime/Navigation/NavMeshSourceTag.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(NavMeshSourceTag, Behaviour)
{
    PMR_FIELD(id);
}

PMR_REFLECT(MapMeshSourceTag, Behaviour)
{
    PMR_FIELD(mapAreaId);
}

std::vector<Weak<MeshFilter>>& NavMeshSourceTag::m_MeshList()
{
    return Immortal<std::vector<Weak<MeshFilter>>, NavMeshSourceTag>();
}

void NavMeshSourceTag::Collect(std::vector<NavMeshBuildSource>& sources)
{
    sources.clear();
    for (const Weak<MeshFilter>& entry : m_MeshList())
    {
        // The strong reference keeps the filter alive while its mesh and transform are read.
        const Ref<MeshFilter> filter = entry.Lock();
        if (filter && filter->sharedMesh)
        {
            sources.push_back({.shape = NavMeshBuildSourceShape::Mesh,
                               .sourceObject = filter->sharedMesh,
                               .transform = filter->transform()->localToWorldMatrix(),
                               .area = 0});
        }
    }
}

void NavMeshSourceTag::OnEnable()
{
    // A tag with no mesh filter beside it adds nothing to the list.
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>())
    {
        m_MeshList().emplace_back(filter);
    }
}

void NavMeshSourceTag::OnDisable()
{
    std::vector<Weak<MeshFilter>>& list = m_MeshList();
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>())
    {
        const auto found =
            std::ranges::find_if(list, [&](const Weak<MeshFilter>& entry) { return entry.Get() == filter.Get(); });
        if (found != list.end())
        {
            // Removes one entry only, matching the one that OnEnable added, so a second tag on the
            // same filter keeps its own.
            list.erase(found);
        }
    }
    // Filters destroyed before their tags left empty links behind.
    std::erase_if(list, [](const Weak<MeshFilter>& entry) { return !entry; });
}

} // namespace Palomir
