#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <utility>

namespace Palomir
{

/// The base of the components that place a target transform, which is their own unless another is set when they wake.
class TransformTargetBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    const Ref<Transform>& target() const { return m_Target; }
    void setTarget(Ref<Transform> target) { m_Target = std::move(target); }

protected:
    void Awake() override;

private:
    Ref<Transform> m_Target;
};

/// Puts its target under another parent, once, when it wakes.
class TransformReparent : public TransformTargetBehaviour
{
    PMR_DESCRIBED;

public:
    bool worldPositionStays = true;

protected:
    void Awake() override;

private:
    Ref<Transform> m_Parent; ///< None makes the target a root.
};

/// Marks an object for the authoring tools.
class PmrTransformToolBehaviour : public Behaviour
{
};

} // namespace Palomir
