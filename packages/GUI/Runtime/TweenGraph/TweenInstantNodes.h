#pragma once

#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/TweenGraph/TweenActionBases.h"

namespace Palomir::UITween
{

// The instant-set nodes: each changes one property at its point of the timeline, after `delay` seconds. Below a
// sequence node the change is a step of that sequence; below the entry it is a sequence of its own.

/// Sets its target's object active or inactive.
class SetActiveNode : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float delay = 0.0f;
    bool active = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Sets a canvas group's alpha; it also writes it at once when the graph is built.
class CanvasGroupSetFade : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float delay = 0.0f;
    float fadeValue = 0.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Sets a canvas group's interactable flag and, when asked, tells the widget's handler of the change.
class CanvasGroupSetInteractable : public TweenStandaloneActionNode
{
    PMR_DESCRIBED;

public:
    /// Sets the flag without a message.
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float delay = 0.0f;
    bool interactable = false;
    bool sendMessageToWidget = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Sets the interactable flag of the selectable control on the target's transform, when it has one.
class SelectableSetInteractable : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    float delay = 0.0f;
    bool interactable = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class ImageDOSetOverrideSprite : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float delay = 0.0f;
    Ref<Sprite> sprite;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Applies a sprite-material entry to the target's image: through its own group when it has one, else through the
/// nearest sprite-material owner at or above the target.
class ImageDOSetSpriteMaterialGroup : public TweenStandaloneActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float delay = 0.0f;
    std::string spriteMaterialGroupID;
    std::string spriteMaterialID;
    Ref<PmrSpriteMaterialGroup> spriteMaterialGroup;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

private:
    void ApplyTo(const Ref<TweenGraphTarget>& target) const;
};

class TransformSetScale : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    float delay = 0.0f;
    Vector3 localScale;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

enum class SiblingOperationCode : std::int32_t
{
    SetAsFirstSibling = 0,
    SetAsLastSibling = 1, ///< Then, for a negative index, that many places back from the last.
    SetSiblingIndex = 2,
    SetSiblingIndexOffset = 3,
};

class TransformSetSiblingNode : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    SiblingOperationCode operationCode = SiblingOperationCode::SetAsLastSibling;
    int siblingIndex = 0;
    float delay = 0.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Moves the transform under the context's target named `parentName`, resetting it before or after when asked.
class TransformReparentNode : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    float delay = 0.0f;
    std::string parentName;
    bool worldPositionStays = false;
    bool resetLocalTransform = false;
    bool resetLocalTransformBeforeReparent = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Replaces the material that `targetType` picks. It always makes a sequence of its own.
class MaterialDOChange : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    float delay = 0.0f;
    Ref<Material> material;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Turns a keyword of the material that `targetType` picks on or off. It always makes a sequence of its own.
class MaterialDOEnableKeyword : public TweenStandaloneNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    bool enableFlag = false;
    float delay = 0.0f;
    std::string keyword;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

} // namespace Palomir::UITween
