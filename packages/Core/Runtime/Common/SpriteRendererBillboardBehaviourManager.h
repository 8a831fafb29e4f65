#pragma once

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "Engine/Maths/Quaternion.h"

#include <vector>

namespace Palomir
{

/// One registration with the billboard manager, which takes it from the pool and puts it back.
class BillboardUpdate final : public virtual Object
{
public:
    static const Ref<ObjectPool<BillboardUpdate>>& s_Pool() { return StaticObjectPool<BillboardUpdate>(); }

    /// Whether the transform is to be turned now. Raises `NullReferenceError` when `isOrphaned`.
    bool isActive() const;

    /// Whether what was registered has been destroyed.
    bool isOrphaned() const;

    void Recycle();

    Ref<Transform> transform;
    Ref<SceneObject> sceneObject;
    Ref<Behaviour> behaviour;
    bool m_CheckBehaviourEnabled = false; ///< It is active with its behaviour, instead of with its object.
};

/// Turns the registered transforms to the main map camera's pitch and yaw, late in every frame that has such a camera.
/// What is destroyed without being removed costs a logged error and the rest of that frame's pass, and is then dropped.
class SpriteRendererBillboardBehaviourManager : public SingletonBehaviour<SpriteRendererBillboardBehaviourManager>
{
public:
    /// It is turned while its object is active.
    void Add(const Ref<Transform>& transform);

    /// Its transform is turned while it is active and enabled.
    void Add(const Ref<Behaviour>& behaviour);

    /// Each removes the first entry that matches, if any.
    void Remove(const Ref<Transform>& transform);
    void Remove(const Ref<Behaviour>& behaviour);

protected:
    void LateUpdate() override;

private:
    void AddEntry(const Ref<Transform>& transform, const Ref<Behaviour>& behaviour);
    void RemoveEntry(FunctionRef<bool(const BillboardUpdate&)> isMatch);
    void Compact();
    void TurnAll(Quaternion rotation) const;

    std::vector<Ref<BillboardUpdate>> m_BillboardTransform;
    bool m_RemoveNull = false; ///< The list has gaps, which the next pass closes all at once.
};

/// Makes its object a billboard for as long as it exists.
class SpriteRendererBillboardBehaviour : public Behaviour
{
protected:
    void Awake() override;
    void OnDestroy() override;
};

/// The billboard settings of a sprite.
class SpriteRendererBillboardModule
{
    PMR_DESCRIBED;

public:
    /// The turning is all the manager's, so this does nothing.
    void OnLateUpdate(Quaternion cameraRotation) {}

private:
    float m_AngleOffset = 0.0f;
};

} // namespace Palomir
