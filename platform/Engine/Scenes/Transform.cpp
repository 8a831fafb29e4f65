/*
 * Local poses are turned into world poses and back by walking up the parents, and transforms are
 * moved between parents and scenes. Only the world position is kept between calls; a transform
 * keeps one only if its parent does, which lets `ForgetWorldPose` stop at the first transform that
 * keeps none. `Link` and `Unlink` change the hierarchy without calling anyone, while `SetParent`
 * wraps them with the pose correction, the activity update and the notifications, in that order.
 */
#include "Engine/Scenes/Transform.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Scenes/ComponentBatch.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneObject.h"

#include <typeinfo>

namespace Engine
{

// The kept world position and its flag are not listed, so reading the fields in does not refresh
// them; `OnAfterDeserialize` drops them instead.
PMR_REFLECT(Transform, Component)
{
    PMR_FIELD(m_LocalPosition);
    PMR_FIELD(m_LocalRotation);
    PMR_FIELD(m_LocalScale);
    PMR_PROPERTY(position, setPosition);
    PMR_PROPERTY(eulerAngles, setEulerAngles);
    PMR_PROPERTY(parent);
    PMR_PROPERTY(childCount);
}

namespace
{

// Undoes a scale axis by axis: 6 over 2 gives 3, and 6 over 0 gives 0 instead of an infinity that
// would spread through the pose.
Vector3 DivideOrZero(Vector3 a, Vector3 b)
{
    const auto divide = [](float dividend, float divisor) { return divisor != 0.0f ? dividend / divisor : 0.0f; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

/// How much the ancestors of a transform stretch each of its axes.
Vector3 InheritedScale(const Transform& transform)
{
    if (!transform.parent())
    {
        return Vector3::one;
    }
    // An even scale does not depend on rotations, and so is passed on without their rounding.
    const Vector3 parentScale = transform.parent()->lossyScale();
    if (parentScale.x == parentScale.y && parentScale.y == parentScale.z)
    {
        return parentScale;
    }
    const Quaternion local = transform.localRotation();
    const Quaternion world = transform.rotation();
    // Sends the axis through the parents' scales and measures the result along the axis's own
    // world direction. Under an unrotated root scaled (2, 1, 1), a child turned 90 degrees about z
    // gets (1, 2, 1): its up axis lies along the stretched x.
    const auto stretch = [&](Vector3 axis) {
        return Vector3::Dot(transform.parent()->TransformVector(local * axis), world * axis);
    };
    return {stretch(Vector3::right), stretch(Vector3::up), stretch(Vector3::forward)};
}

} // namespace

void Transform::setLocalRotation(Quaternion rotation)
{
    // Kept at unit length, so that turning a vector by it does not also change the vector's
    // length.
    m_LocalRotation = rotation.normalized();
    ForgetWorldPose();
}

Vector3 Transform::localEulerAngles() const
{
    return m_LocalRotation.eulerAngles();
}

void Transform::setLocalEulerAngles(Vector3 degrees)
{
    setLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::FindWorldPosition() const
{
    if (m_HasWorldPosition)
    {
        // A field was written around the setters.
        ForgetWorldPoseOfSubtree();
    }
    return ComputeWorldPosition();
}

Vector3 Transform::ComputeWorldPosition() const
{
    bool keep = CanKeepWorldPose();
    if (m_Parent && keep)
    {
        // Lets the parent keep its own first: a kept child relies on its parent's being forgotten with it.
        m_Parent->position();
        // The parent's flag stays off when it, or a transform above it, is of a kind that may not
        // keep values. Nothing below such a transform is kept either.
        keep = m_Parent->m_HasWorldPosition;
    }
    // Uses the virtual `localPosition()`, so a derived transform is placed by what it computes and
    // not by its stored field.
    const Vector3 world = m_Parent ? m_Parent->TransformPoint(localPosition()) : localPosition();
    if (keep)
    {
        m_WorldPosition = world;
        // These copies are what `KeepsWorldPosition` compares with the live fields to notice a
        // write that went around the setters.
        m_KeptLocalPosition = m_LocalPosition;
        m_KeptLocalRotation = m_LocalRotation;
        m_KeptLocalScale = m_LocalScale;
        m_HasWorldPosition = true;
    }
    return world;
}

bool Transform::CanKeepWorldPose() const
{
    // The type of a finished object never changes, so the `typeid` comparison is needed only once.
    if (m_CanKeepWorldPose < 0)
    {
        // A derived transform may compute its local values from more than its fields.
        m_CanKeepWorldPose = typeid(*this) == typeid(Transform) ? 1 : 0;
    }
    return m_CanKeepWorldPose == 1;
}

void Transform::ForgetWorldPoseOfSubtree() const
{
    m_HasWorldPosition = false;
    for (const Ref<Transform>& child : m_Children.entries())
    {
        if (child)
        {
            child->ForgetWorldPose();
        }
    }
}

void Transform::OnAfterDeserialize()
{
    // Skips the flag test in `ForgetWorldPose`, so the children are visited even if this transform
    // keeps nothing itself.
    ForgetWorldPoseOfSubtree();
}

void Transform::setPosition(Vector3 position)
{
    // The wanted position is expressed in the parent's space. Under an unrotated parent at x = 1
    // with scale 2, a world x of 5 becomes a local x of (5 - 1) / 2 = 2.
    setLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const
{
    // Computed up to the root on each call; scales play no part.
    return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::setRotation(Quaternion rotation)
{
    // Takes the parent's turn off from the left, the reverse of how `rotation` puts it on.
    setLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const
{
    return rotation().eulerAngles();
}

void Transform::setEulerAngles(Vector3 degrees)
{
    setRotation(Quaternion::Euler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    setPosition(position);
    setRotation(rotation);
}

Vector3 Transform::lossyScale() const
{
    return Vector3::Scale(InheritedScale(*this), m_LocalScale);
}

void Transform::setLossyScale(Vector3 scale)
{
    // The inherited scale depends on this transform's own rotation, so set the rotation first.
    // With 2 inherited, a wanted 3 is stored as 1.5; with 0 inherited, 0 is stored.
    m_LocalScale = DivideOrZero(scale, InheritedScale(*this));
    ForgetWorldPose();
}

Vector3 Transform::forward() const
{
    return TransformDirection(Vector3::forward);
}

Vector3 Transform::up() const
{
    return TransformDirection(Vector3::up);
}

Vector3 Transform::right() const
{
    return TransformDirection(Vector3::right);
}

void Transform::setForward(Vector3 direction)
{
    if (direction != Vector3::zero)
    {
        setRotation(Quaternion::LookRotation(direction, Vector3::up));
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp)
{
    const Vector3 direction = worldPoint - position();
    // A point at the transform's own position gives no direction to face, so the rotation is left
    // alone.
    if (direction != Vector3::zero)
    {
        setRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), m_LocalRotation, m_LocalScale);
    // The parent's matrix stands on the left, so the local pose is applied to a point first and
    // the outermost ancestor's last.
    return m_Parent ? m_Parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const
{
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    // Scale, then turn, then move. Unrotated, with scale 2 and position x = 1, a point at x = 3
    // lands at 3 * 2 + 1 = 7 in the parent's space.
    const Vector3 inParent = m_LocalRotation * Vector3::Scale(point, m_LocalScale) + localPosition();
    return m_Parent ? m_Parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::TransformVector(Vector3 vector) const
{
    const Vector3 inParent = m_LocalRotation * Vector3::Scale(vector, m_LocalScale);
    return m_Parent ? m_Parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::TransformDirection(Vector3 direction) const
{
    return rotation() * direction;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // The ancestors are undone first, from the root down, and then this transform's own steps in
    // reverse: move, turn, scale. For the numbers in `TransformPoint`, (7 - 1) / 2 = 3.
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(point) : point;
    return DivideOrZero(Quaternion::Inverse(m_LocalRotation) * (inParent - localPosition()), m_LocalScale);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const
{
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformVector(vector) : vector;
    return DivideOrZero(Quaternion::Inverse(m_LocalRotation) * inParent, m_LocalScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return Quaternion::Inverse(rotation()) * direction;
}

Ref<Transform> Transform::root() const
{
    return m_Parent ? m_Parent->root() : const_cast<Transform*>(this);
}

// The same parent again, or none for a root, changes nothing, not even the sibling order. Hooks
// and listeners run only once the new links and pose are in place.
void Transform::SetParent(Ref<Transform> parent, bool worldPositionStays)
{
    SceneObject& object = *sceneObject();
    if (parent.Get() == m_Parent.Get())
    {
        return;
    }
    // `IsChildOf` is also true for the transform itself. Without this check the parents could form
    // a loop, and each walk up to the root would never end.
    if (parent && parent->IsChildOf(this))
    {
        throw InvalidOperationError(Format("'{0}' cannot become a child of itself or of its own descendant", name()));
    }

    const Ref<Transform> formerParent = m_Parent;
    if (worldPositionStays)
    {
        // The world pose must be read before `Link`, since afterwards it would be computed under
        // the new parent.
        const Vector3 worldPosition = position();
        const Quaternion worldRotation = rotation();
        const Vector3 worldScale = lossyScale();
        // The scene is looked up while the transform is still linked; without a new parent it
        // becomes a root of that same scene.
        Link(parent, object.scene());
        SetPositionAndRotation(worldPosition, worldRotation);
        // Comes after the rotation, on which the inherited scale depends.
        setLossyScale(worldScale);
    }
    else
    {
        Link(parent, object.scene());
    }

    object.RefreshActive();
    // The hooks run by `RefreshActive` may have destroyed or deactivated the object.
    if (!isDestroyed() && object.activeInHierarchy())
    {
        Detail::ComponentBatch batch;
        batch.AddWithDescendants(object);
        batch.ForEach([](Component& component) { component.NotifyParentChanged(); });
    }
    // The former parent is told first. Either may be empty, when the transform was a root or
    // becomes one.
    for (const Ref<Transform>& changed : {formerParent, parent})
    {
        if (changed)
        {
            changed->NotifyChildrenListeners();
        }
    }
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const
{
    // Counts the transform itself, and is false for an empty `ancestor`.
    return ancestor == this || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const
{
    return At(children(), index);
}

Ref<Transform> Transform::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const Ref<Transform>& child : children())
    {
        if (child->name() != path.substr(0, slash))
        {
            continue;
        }
        // A child with the right name but without the rest of the path does not end the search: of
        // two children named "Arm", the second is tried if the first has no "Hand".
        if (Ref<Transform> found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
        {
            return found;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const
{
    return static_cast<int>(siblings().IndexOf(*this));
}

void Transform::SetSiblingIndex(int index)
{
    // A negative index wraps to a huge unsigned number, which `Move` cuts to the last place;
    // `SetAsLastSibling` relies on this with -1.
    siblings().Move(*this, static_cast<std::size_t>(index));
    NoteChildrenChanged();
    if (m_Parent)
    {
        m_Parent->NotifyChildrenListeners();
    }
}

void Transform::DestroyNow()
{
    throw InvalidOperationError(Format("The transform of '{0}' cannot be destroyed; destroy its object", name()));
}

Detail::SiblingList& Transform::siblings() const
{
    // Needs a parent or a scene, so it must not be called on an unlinked transform.
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

void Transform::Link(const Ref<Transform>& parent, const Ref<Scene>& scene)
{
    ForgetWorldPose();
    Unlink();
    // Either the parent or the scene is set, never both, and this must happen before `siblings()`,
    // which picks the list by them.
    m_Parent = parent.Get();
    m_Scene = parent ? nullptr : scene;
    siblings().Append(*this);
    // `Unlink` has counted the change for the former parent; this counts it for the new one.
    NoteChildrenChanged();
}

void Transform::Unlink()
{
    ForgetWorldPose();
    // A transform that was never placed is in no list. For the others, removal and counting must
    // come before the links are cleared, as both read them.
    if (m_Parent || m_Scene)
    {
        siblings().Remove(*this);
        NoteChildrenChanged();
    }
    m_Parent = nullptr;
    m_Scene = nullptr;
}

// Puts this transform in the exact place of `former`, which must be linked: same slot among its
// siblings, same children in the same order, same local pose. The parent's child count and order
// do not change.
void Transform::TakeOver(Transform& former)
{
    m_Parent = std::move(former.m_Parent);
    m_Scene = std::move(former.m_Scene);
    siblings().Replace(former, *this);
    std::swap(m_Children, former.m_Children);
    for (const Ref<Transform>& child : children())
    {
        child->m_Parent = this;
    }
    // Goes through the virtual setter, so a derived transform can take the position in its own
    // way.
    setLocalPosition(former.m_LocalPosition);
    m_LocalRotation = former.m_LocalRotation;
    m_LocalScale = former.m_LocalScale;
    // The children kept poses under the former transform, which may have placed them differently.
    ForgetWorldPoseOfSubtree();
    former.ForgetWorldPoseOfSubtree();
}

void Transform::NoteChildrenChanged() const
{
    if (m_Parent)
    {
        if (SceneObject* const object = m_Parent->sceneObject().Get())
        {
            // This also counts the change one level further up, in the version of the parent's own
            // parent.
            object->NoteStructureChanged();
        }
    }
}

void Transform::NotifyChildrenListeners() const
{
    Detail::ComponentBatch batch;
    // Covers the components of this object only, not those of its descendants.
    batch.Add(*sceneObject());
    batch.ForEach([](Component& component) { component.NotifyChildrenChanged(); });
}

} // namespace Engine
