/*
 * Clones scene objects and assets. For a scene object, blank copies of the whole hierarchy are
 * registered with one copier and linked among the templates, and then the copier fills them in.
 * The result is renamed, placed and posed, and is woken as the last step, so hooks see the final
 * fields and position. Whatever is neither a component nor a scene object is copied as an asset.
 */
#include "Engine/Scenes/Instantiate.h"

#include "Base/Reflection/Copier.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/HierarchyBuilder.h"
#include "Engine/Scenes/Scene.h"

#include <algorithm>

namespace Engine
{

namespace
{

constexpr const char* k_CloneSuffix = "(Clone)";

/// Clones one hierarchy, among the templates, where nothing wakes.
class HierarchyCloner
{
public:
    Ref<SceneObject> Clone(SceneObject& original)
    {
        try
        {
            // All blanks are registered before the copier runs, so a reference to a part that
            // comes later in the hierarchy can be redirected to its copy too.
            AddBlankCopy(original, nullptr);
            m_Copier.Run();
        }
        catch (...)
        {
            // The root is recorded as soon as it is assembled, so a failure deeper down also
            // removes the copies already linked below it.
            DestroyImmediate(m_Root);
            throw;
        }
        return m_Root;
    }

private:
    template <class T>
    T& BlankCopyOf(T& original)
    {
        // The copier holds the copy, which is of the original's own class.
        return dynamic_cast<T&>(*m_Copier.Add(original));
    }

    void AddBlankCopy(SceneObject& original, const Ref<Transform>& parent)
    {
        SceneObject& copy = BlankCopyOf(original);
        HierarchyBuilder::Assemble(copy, BlankCopyOf(*original.transform()), parent);
        if (!parent)
        {
            m_Root = &copy;
        }
        for (const Ref<Component>& component : original.components())
        {
            // The transform was already copied and adopted above.
            if (component != original.transform())
            {
                HierarchyBuilder::Add(copy, BlankCopyOf(*component));
            }
        }
        for (const Ref<Transform>& child : original.transform()->children())
        {
            AddBlankCopy(*child->sceneObject(), copy.transform());
        }
    }

    Copier m_Copier;
    Ref<SceneObject> m_Root;
};

Ref<SceneObject> CloneAndPlace(SceneObject& original, const Detail::Placement& placement)
{
    const Ref<SceneObject> copy = HierarchyCloner().Clone(original);
    const Ref<Transform> transform = copy->transform();
    copy->setName(original.name() + k_CloneSuffix);
    // Placing keeps the local pose, so a world pose has to be set afterwards, when the parent it
    // is relative to is known. An explicit position takes precedence over worldPositionStays.
    HierarchyBuilder::Place(*copy, placement.parent, Scenes::activeScene());
    if (placement.position)
    {
        transform->SetPositionAndRotation(*placement.position, placement.rotation);
    }
    else if (placement.worldPositionStays)
    {
        transform->SetPositionAndRotation(original.transform()->position(), original.transform()->rotation());
        transform->setLossyScale(original.transform()->lossyScale());
    }
    return copy;
}

Ref<EngineObject> CloneAsset(EngineObject& original)
{
    const Ref<EngineObject> copy = Copier::Clone(Ref(&original));
    copy->setName(original.name() + k_CloneSuffix);
    if (const Ref<SettingsAsset> settings = copy.As<SettingsAsset>())
    {
        settings->FinishLoading();
    }
    return copy;
}

} // namespace

Ref<EngineObject> Detail::Instantiate(EngineObject& original, const Placement& placement)
{
    auto* const component = dynamic_cast<Component*>(&original);
    auto* const object = component != nullptr ? &*component->sceneObject() : dynamic_cast<SceneObject*>(&original);
    if (object == nullptr)
    {
        return CloneAsset(original);
    }

    const Ref<SceneObject> copy = CloneAndPlace(*object, placement);
    Ref<EngineObject> result = copy;
    if (component != nullptr)
    {
        // The copy is found by index: a component at index 2 of the original yields the copy's
        // component at index 2, so both lists must have the same order. This is looked up before
        // waking, because hooks may add or remove components.
        result =
            copy->components()[std::ranges::find(object->components(), Ref(component)) - object->components().begin()];
    }
    HierarchyBuilder::Wake(*copy);
    return result;
}

} // namespace Engine
