#pragma once

#include "Engine/Scenes/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

namespace Detail
{
class ComponentBatch;
}

/// A named node of a scene that carries components. Its parent or its scene holds it until it is destroyed.
///
/// A template is a scene object kept outside every loaded scene: it is never active in the hierarchy, so its components
/// never wake, and `Instantiate` makes live copies of it.
class SceneObject final : public SceneElement
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_Untagged = "Untagged";

    /// A new active object with a transform, under the parent or else in the active scene. Use this, not `New`.
    static Ref<SceneObject> Create(std::string name = "New Object", const Ref<Transform>& parent = nullptr);

    /// A new template root. It lives until it is destroyed.
    static Ref<SceneObject> CreateTemplate(std::string name);

    /// The first active object with that name, or at that path of names; or empty.
    static Ref<SceneObject> Find(std::string_view nameOrPath);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    const std::string& name() const override { return m_Name; }
    void setName(std::string name) override { m_Name = std::move(name); }

    const Ref<Transform>& transform() const { return m_Transform; }
    /// The live list, the transform first. To call into components use `Send` or `GetComponents`.
    const std::vector<Ref<Component>>& components() const { return m_Components; }

    Ref<Scene> scene() const;
    bool isTemplate() const;

    bool activeSelf() const { return m_IsActive; }
    /// True when it and all its ancestors are active, in a loaded scene.
    bool activeInHierarchy() const { return m_IsActiveInHierarchy; }
    /// The hooks that follow from the change run within the call.
    void SetActive(bool active);

    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    int layer() const { return m_Layer; }
    /// Raises `RangeError` outside 0 to 31.
    void setLayer(int layer);

    void OnAfterDeserialize();

    /// Grows whenever something changes which of its components are live or what its children are: a component added
    /// or removed, a behaviour enabled or disabled, the object activated or deactivated, a child added, removed or
    /// moved; and whenever one of these happens to one of its children. A cache of what was found among its components,
    /// its children and theirs is good while this stays the same.
    std::uint64_t structureVersion() const { return m_StructureVersion; }

protected:
    SceneObject& hostObject() const override { return const_cast<SceneObject&>(*this); }
    void DestroyNow() override;

private:
    friend class Behaviour;
    friend class Component;
    friend class HierarchyBuilder;
    friend class SceneElement;
    friend class Transform;

    /// Takes a component in, and calls nobody.
    void Adopt(Component& component);
    /// Brings the hierarchy's active flags up to date, then makes the calls that follow.
    void RefreshActive();
    void UpdateActiveFlags(bool isParentActive, Detail::ComponentBatch& changed);
    static void SyncLifecycles(const Detail::ComponentBatch& changed);
    /// Answers whether any hook ran.
    bool EndLifecycles();
    void MarkTreeDestroyed();
    /// Counts a change in its structure version and in its parent's.
    void NoteStructureChanged();

    std::string m_Name;
    std::string m_Tag{k_Untagged};
    int m_Layer = 0;
    bool m_IsActive = true;

    bool m_IsActiveInHierarchy = false;
    bool m_IsBeingDestroyed = false;
    Ref<Transform> m_Transform;
    std::vector<Ref<Component>> m_Components;
    std::uint64_t m_StructureVersion = 0;
};

} // namespace Engine
