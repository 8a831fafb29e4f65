#pragma once

#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/Component.h"
#include "Engine/Scenes/SiblingList.h"

#include <cstring>
#include <string_view>

namespace Engine
{

class Scene;

/// A scene object's pose and its place in the hierarchy. Every object has exactly one, which cannot be destroyed on its
/// own. The local pose is what is stored; world values are computed from the ancestors when asked for. The world
/// position is kept between calls until a local value or the parent of the transform or of an ancestor changes: the
/// setters and reparenting forget it for the whole subtree. A local field written around the setters is noticed when
/// the transform itself is asked, which then forgets its subtree; its descendants asked first still answer with the
/// pose from before, so such writes go through a setter or `OnAfterDeserialize`.
class Transform : public Component
{
    PMR_DESCRIBED;

public:
    /// Virtual for transforms that are placed by layout.
    virtual Vector3 localPosition() const { return m_LocalPosition; }
    virtual void setLocalPosition(Vector3 position)
    {
        m_LocalPosition = position;
        ForgetWorldPose();
    }
    Quaternion localRotation() const { return m_LocalRotation; }
    void setLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return m_LocalScale; }
    void setLocalScale(Vector3 scale)
    {
        m_LocalScale = scale;
        ForgetWorldPose();
    }

    /// Inline for the kept value, which passes over many transforms read.
    Vector3 position() const
    {
        if (m_HasWorldPosition && KeepsWorldPosition())
        {
            return m_WorldPosition;
        }
        return FindWorldPosition();
    }
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// The world scale along this transform's own axes; exact unless an ancestor's scale skews it.
    Vector3 lossyScale() const;
    void setLossyScale(Vector3 scale);

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    /// A zero direction changes nothing.
    void setForward(Vector3 direction);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    /// From local to world space and back. A point is scaled, turned and moved; a vector is scaled and turned; a
    /// direction is only turned. An axis of scale 0 comes back as 0.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    const Ref<Transform>& parent() const { return m_Parent; }
    Ref<Transform> root() const;

    /// Makes it the last child of `parent`, or a root of its scene. Raises `InvalidOperationError` when the parent is
    /// this transform or below it.
    void SetParent(Ref<Transform> parent, bool worldPositionStays = true);

    /// Whether this is `ancestor` or lies below it.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int childCount() const { return static_cast<int>(m_Children.size()); }
    /// Raises `RangeError`.
    Ref<Transform> GetChild(int index) const;
    /// The live list: copy it before calling anything that may change the hierarchy.
    const std::vector<Ref<Transform>>& children() const { return m_Children.entries(); }

    /// The descendant at a path of names such as "Arm/Hand", active or not; or empty.
    Ref<Transform> Find(std::string_view path) const;

    int GetSiblingIndex() const;
    /// An index outside the list means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// Forgets the kept world values of the subtree after its fields were read or copied in.
    void OnAfterDeserialize();

protected:
    void DestroyNow() final;

private:
    friend class HierarchyBuilder;
    friend class SceneObject;
    friend class Scenes;
    friend class Detail::SiblingList;

    Detail::SiblingList& siblings() const;
    /// Moves it in the hierarchy, and calls nobody. `scene` counts only when there is no parent.
    void Link(const Ref<Transform>& parent, const Ref<Scene>& scene);
    void Unlink();
    void TakeOver(Transform& former);
    void NotifyChildrenListeners() const;
    /// Told after the hooks of a change of its object's activity in the hierarchy that the object's own switch made:
    /// for the object switched, not for those below it, whose parents changed with them.
    virtual void NotifyActivityChanged() {}
    /// Counts a change of the parent's children in the parent object's structure version.
    void NoteChildrenChanged() const;

    /// Whether world values may be kept: not for a transform whose local values depend on more than its fields, such
    /// as one placed by layout, nor below one (its parent then never keeps any).
    bool CanKeepWorldPose() const;
    /// Whether the kept position still stands for the local fields as they are now. Bitwise, so that a NaN written in
    /// is noticed and a signed zero counts.
    bool KeepsWorldPosition() const
    {
        return std::memcmp(&m_KeptLocalPosition, &m_LocalPosition, sizeof(Vector3)) == 0 &&
               std::memcmp(&m_KeptLocalRotation, &m_LocalRotation, sizeof(Quaternion)) == 0 &&
               std::memcmp(&m_KeptLocalScale, &m_LocalScale, sizeof(Vector3)) == 0;
    }
    /// The world position when none is kept, or when a field was written around the setters.
    Vector3 FindWorldPosition() const;
    /// Computes the world position and keeps it when the parent keeps its own.
    Vector3 ComputeWorldPosition() const;
    /// Drops the kept world values of this transform and of its descendants. A transform that keeps none has
    /// descendants that keep none either, since a child keeps its own only after its parent did; that ends the walk.
    void ForgetWorldPose() const
    {
        if (m_HasWorldPosition)
        {
            ForgetWorldPoseOfSubtree();
        }
    }
    void ForgetWorldPoseOfSubtree() const;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation = Quaternion::identity;
    Vector3 m_LocalScale = Vector3::one;
    // The kept world position and the local fields it was computed from, beside those fields so that a hit reads
    // few cache lines; run-time state, never copied.
    mutable bool m_HasWorldPosition = false;
    /// Whether this kind of transform may keep world values: unknown (-1) until first asked, then 0 or 1.
    mutable signed char m_CanKeepWorldPose = -1;
    mutable Vector3 m_WorldPosition;
    mutable Vector3 m_KeptLocalPosition;
    mutable Quaternion m_KeptLocalRotation;
    mutable Vector3 m_KeptLocalScale;

    Ref<Transform> m_Parent;
    Ref<Scene> m_Scene; ///< Set on roots only.
    Detail::SiblingList m_Children;
    std::size_t m_Slot = 0;
};

} // namespace Engine
