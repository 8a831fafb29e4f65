/*
 * Builds timeline steps that write a property of a scene object, canvas group, control, image,
 * transform or material at one moment instead of blending it. VisitSelf runs during the graph
 * build and packs the change into a callback; the callback does the writing when its step is
 * reached. Most nodes hand that callback to BindTweenCallback together with the parent tween,
 * while the two material nodes ignore the parent and return a sequence from OwnSequence. Only
 * CanvasGroupSetFade also writes during the build. Where SetToEndValue is overridden, it applies
 * the value directly, with no tween or delay.
 */
#include "GUI/Runtime/TweenGraph/TweenInstantNodes.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/UI/ISpriteMaterialGroupOwner.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Rendering/Material.h"
#include "GUI/Runtime/TweenGraph/TweenCallbackNodes.h"

namespace Palomir::UITween
{

// TransformSetSiblingNode switches over these codes without a default case, so a new code needs an
// entry here and a case there; without the case its step leaves the order unchanged.
PMR_REFLECT_ENUM(SiblingOperationCode, SetAsFirstSibling, SetAsLastSibling, SetSiblingIndex, SetSiblingIndexOffset);

PMR_REFLECT(SetActiveNode, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(delay);
    PMR_FIELD(active);
}

// Deriving from TweenActionNode lets parameter nodes hang below this node. It also means that the
// build does not apply `recyclable` and that SetToEndValue is the inherited one, which writes no
// alpha.
PMR_REFLECT(CanvasGroupSetFade, TweenActionNode)
{
    PMR_FIELD(delay);
    PMR_FIELD(fadeValue);
}

PMR_REFLECT(CanvasGroupSetInteractable, TweenStandaloneActionNode)
{
    PMR_FIELD(delay);
    PMR_FIELD(interactable);
    PMR_FIELD(sendMessageToWidget);
}

PMR_REFLECT(SelectableSetInteractable, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(delay);
    PMR_FIELD(interactable);
}

PMR_REFLECT(ImageDOSetOverrideSprite, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(delay);
    PMR_FIELD(sprite);
}

PMR_REFLECT(ImageDOSetSpriteMaterialGroup, TweenStandaloneActionNode)
{
    PMR_FIELD(delay);
    PMR_FIELD(spriteMaterialGroupID);
    PMR_FIELD(spriteMaterialID);
    // Optional. When set, it is asked directly and no owner is searched for among the parents.
    PMR_FIELD(spriteMaterialGroup);
}

PMR_REFLECT(TransformSetScale, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(delay);
    PMR_FIELD(localScale);
}

PMR_REFLECT(TransformSetSiblingNode, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(operationCode);
    // Its meaning depends on the code: ignored for SetAsFirstSibling, used only when negative for
    // SetAsLastSibling, an absolute place for SetSiblingIndex, and a signed step for
    // SetSiblingIndexOffset.
    PMR_FIELD(siblingIndex);
    PMR_FIELD(delay);
}

PMR_REFLECT(TransformReparentNode, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(delay);
    PMR_FIELD(parentName);
    PMR_FIELD(worldPositionStays);
    PMR_FIELD(resetLocalTransform);
    // Only has an effect together with resetLocalTransform; alone it resets nothing.
    PMR_FIELD(resetLocalTransformBeforeReparent);
}

PMR_REFLECT(MaterialDOChange, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(delay);
    PMR_FIELD(material);
}

PMR_REFLECT(MaterialDOEnableKeyword, TweenStandaloneNodeWithTargetType)
{
    PMR_FIELD(enableFlag);
    PMR_FIELD(delay);
    PMR_FIELD(keyword);
}

namespace
{

/// A sequence of its own: an interval when the delay counts, then the change as a step.
Tween OwnSequence(const Ref<TweenGraphTarget>& target, float delay, Action<> change)
{
    const Sequence sequence = TweenNode::Sequence_(target);
    // A delay of 0.5 gives a 0.5 second interval followed by the callback; a delay of 0 leaves the
    // callback as the only content. The interval must be appended first, because appended parts
    // run in the order they were added.
    if (TweenNodeUtils::IsPositive(delay))
    {
        sequence.AppendInterval(delay);
    }
    sequence.AppendCallback(std::move(change));
    return sequence;
}

// Scale goes back to one along with position and rotation, so a scale set by an earlier step is
// lost as well.
void ResetLocal(Transform& transform)
{
    transform.setLocalPosition(Vector3::zero);
    transform.setLocalRotation(Quaternion::identity);
    transform.setLocalScale(Vector3::one);
}

} // namespace

// The object is picked at build time: the target's own scene object first, else the one its
// transform belongs to, else none. The callback holds it weakly, so an object destroyed before the
// step is skipped silently. `active` is copied, so changing the node later does not alter a tween
// already built.
Tween SetActiveNode::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(
        *this, parentTween, graph, target, delay,
        [object = Weak<SceneObject>(target->sceneObject ? target->sceneObject
                                    : target->transform ? target->transform->sceneObject()
                                                        : nullptr),
         value = active] {
            if (const Ref<SceneObject> held = object.Lock())
            {
                held->SetActive(value);
            }
        });
}

void SetActiveNode::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (target && target->transform)
    {
        target->transform->sceneObject()->SetActive(active);
    }
}

Tween CanvasGroupSetFade::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    // Written now and again at its step: the build shows the value at once.
    const Ref<CanvasGroup> group = target->canvasGroup();
    // A target without a canvas group still gets its step; the weak reference is then empty and
    // the callback does nothing, so the timing of the timeline stays the same.
    if (group)
    {
        group->alpha = fadeValue;
    }
    // The second write is needed because other steps may change the alpha between the build and
    // this moment. With fadeValue 0 and a delay of 1, the group turns transparent at build and is
    // set to 0 again when the step comes.
    return TweenNodeUtils::BindTweenCallback(*this, parentTween, graph, target, delay,
                                             [weak = Weak<CanvasGroup>(group), value = fadeValue] {
                                                 if (const Ref<CanvasGroup> held = weak.Lock())
                                                 {
                                                     held->alpha = value;
                                                 }
                                             });
}

// Holds the transform rather than the group, because the group is looked up, and added if missing,
// only when the step runs. A graph that is built but never played therefore adds no component.
Tween CanvasGroupSetInteractable::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(
        *this, parentTween, graph, target, delay,
        [weak = Weak<Transform>(target->transform), value = interactable, notify = sendMessageToWidget] {
            const Ref<Transform> held = weak.Lock();
            const Ref<CanvasGroup> group = held ? held->GetOrAddComponent<CanvasGroup>() : nullptr;
            if (!group)
            {
                return;
            }
            // The old value has to be read before the write, since the handler receives both.
            const bool before = group->interactable;
            group->interactable = value;
            if (!notify)
            {
                return;
            }
            // The handler is looked for on the same transform, not on its parents. It is told even
            // when nothing changed: setting true on a group that is already true passes true for
            // both before and after.
            const auto handler = held->GetComponent<ITweenGraphEventHandler>();
            if (handler && handler->onCanvasGroupInteractableChange())
            {
                handler->onCanvasGroupInteractableChange()(group, before, value);
            }
        });
}

// Takes the group from the target instead of asking the transform for GetOrAddComponent, and does
// nothing when there is none.
void CanvasGroupSetInteractable::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<CanvasGroup> group = target ? target->canvasGroup() : nullptr)
    {
        group->interactable = interactable;
    }
}

// The control is looked up when the step runs, so one added to the transform after the build is
// still found. A vanished transform or a missing control is passed over without a log entry.
Tween SelectableSetInteractable::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(
        *this, parentTween, graph, target, delay, [weak = Weak<Transform>(target->transform), value = interactable] {
            const Ref<Transform> held = weak.Lock();
            if (const auto selectable = held ? held->GetComponent<Selectable>() : nullptr)
            {
                selectable->interactable = value;
            }
        });
}

// Keeps a strong reference to the target, so the target lives at least as long as the callback.
// The sprite is captured at build time.
Tween ImageDOSetOverrideSprite::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(*this, parentTween, graph, target, delay,
                                             [kept = Ref<TweenGraphTarget>(target), picture = sprite] {
                                                 if (const Ref<TweenGraphTarget> held = kept)
                                                 {
                                                     TargetTypeMaterials::SetOverrideSprite(held, picture);
                                                 }
                                             });
}

void ImageDOSetOverrideSprite::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    SetOverrideSprite(target, sprite);
}

// Shared by the timeline step and SetToEndValue, so both follow the same lookup order. A null
// target, or one with neither a group to ask nor a transform to search from, changes nothing.
void ImageDOSetSpriteMaterialGroup::ApplyTo(const Ref<TweenGraphTarget>& target) const
{
    if (!target)
    {
        return;
    }
    const Ref<Image> image = target->image();
    if (spriteMaterialGroup)
    {
        spriteMaterialGroup->Apply(std::string_view(spriteMaterialGroupID), spriteMaterialID, image);
        return;
    }
    if (!target->transform)
    {
        return;
    }
    // Reached only without a group of the node's own. If no owner is found either, the image keeps
    // its material and nothing is logged.
    if (const auto owner = target->transform->GetComponentInParent<ISpriteMaterialGroupOwner>(true))
    {
        owner->Apply(spriteMaterialGroupID, spriteMaterialID, image);
    }
}

// Unlike the nodes that copy their settings, this callback keeps the node itself and reads the IDs
// and the group when the step runs. Edits made to the node after the build therefore take effect,
// and the node stays alive as long as the callback does.
Tween ImageDOSetSpriteMaterialGroup::VisitSelf(Tween parentTween, TweenGraph& graph,
                                               const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(*this, parentTween, graph, target, delay,
                                             [self = Ref<ImageDOSetSpriteMaterialGroup>(this),
                                              kept = Ref<TweenGraphTarget>(target)] { self->ApplyTo(kept); });
}

void ImageDOSetSpriteMaterialGroup::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    ApplyTo(target);
}

// The scale replaces the local scale outright; it is not multiplied with the current one. A
// transform gone by the time of the step is logged as an error.
Tween TransformSetScale::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(*this, parentTween, graph, target, delay,
                                             [weak = Weak<Transform>(target->transform), scale = localScale] {
                                                 const Ref<Transform> held = weak.Lock();
                                                 if (!held)
                                                 {
                                                     EngineLog::Error("TransformSetScale => targetTransform is null");
                                                     return;
                                                 }
                                                 held->setLocalScale(scale);
                                             });
}

// The code and index are copied at build, but the current sibling position is read when the step
// runs, so relative moves start from the order at that moment.
Tween TransformSetSiblingNode::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenNodeUtils::BindTweenCallback(
        *this, parentTween, graph, target, delay,
        [weak = Weak<Transform>(target->transform), code = operationCode, index = siblingIndex] {
            const Ref<Transform> held = weak.Lock();
            if (!held)
            {
                EngineLog::Error("TransformSetSiblingNode => targetTransform is null");
                return;
            }
            switch (code)
            {
            case SiblingOperationCode::SetAsFirstSibling:
                held->SetAsFirstSibling();
                break;
            case SiblingOperationCode::SetAsLastSibling:
                held->SetAsLastSibling();
                // The index is read after the move to the end, so it counts back from the last
                // place. Among five siblings the last index is 4: -1 gives 3, and -7 would give
                // -3, which is clamped to 0. Zero or a positive index leaves the transform last.
                if (index < 0)
                {
                    held->SetSiblingIndex(std::max(held->GetSiblingIndex() + index, 0));
                }
                break;
            case SiblingOperationCode::SetSiblingIndex:
                held->SetSiblingIndex(index);
                break;
            case SiblingOperationCode::SetSiblingIndexOffset:
                // Relative to the current place: from index 1, an offset of 2 gives 3, and an
                // offset of -3 gives -2, clamped to 0.
                held->SetSiblingIndex(std::max(held->GetSiblingIndex() + index, 0));
                break;
            }
        });
}

Tween TransformReparentNode::VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    Ref<TweenGraphTarget> parent;
    // The parent is looked up by name at build time. Without a context, or with an unknown name,
    // the node yields no tween at all, so its delay does not count either.
    if (!graph.context || !graph.context->Get(parentName, parent))
    {
        return {};
    }
    return TweenNodeUtils::BindTweenCallback(
        *this, parentTween, graph, target, delay,
        [named = Weak<Transform>(parent ? parent->transform : nullptr), weak = Weak<Transform>(target->transform),
         stays = worldPositionStays, reset = resetLocalTransform, before = resetLocalTransformBeforeReparent] {
            const Ref<Transform> namedParent = named.Lock();
            // Also the outcome when the name was found but its target had no transform at build
            // time; the child then stays where it is.
            if (!namedParent)
            {
                EngineLog::Error("TransformReparentNode => namedParent is null");
                return;
            }
            const Ref<Transform> held = weak.Lock();
            if (!held)
            {
                EngineLog::Error("TransformReparentNode => targetTransform is null");
                return;
            }
            // The order matters when the world pose is kept: resetting first moves the transform
            // to its old parent's origin and carries that pose over, while resetting afterwards
            // places it at the new parent's origin.
            if (reset && before)
            {
                ResetLocal(*held);
            }
            held->SetParent(namedParent, stays);
            if (reset && !before)
            {
                ResetLocal(*held);
            }
        });
}

// The parent tween is ignored here; below a sequence node the returned sequence is appended by
// that node's OnVisitChildren. The target is kept alive by the callback, and `targetType` is
// copied so that the choice of material is fixed at build.
Tween MaterialDOChange::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return OwnSequence(target, delay,
                       [kept = Ref<TweenGraphTarget>(target), type = targetType, replacement = material] {
                           if (const Ref<TweenGraphTarget> held = kept)
                           {
                               TargetTypeMaterials::SetMaterial(type, held, replacement);
                           }
                       });
}

Tween MaterialDOEnableKeyword::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return OwnSequence(target, delay,
                       [kept = Ref<TweenGraphTarget>(target), type = targetType, name = keyword, on = enableFlag] {
                           const Ref<TweenGraphTarget> held = kept;
                           // The material is fetched when the step runs, so a replacement made by
                           // an earlier MaterialDOChange step is the one that gets the keyword. No
                           // target or no material means no change.
                           const Ref<Material> material = held ? TargetTypeMaterials::GetMaterial(type, held) : nullptr;
                           if (!material)
                           {
                               return;
                           }
                           if (on)
                           {
                               material->EnableKeyword(name);
                           }
                           else
                           {
                               material->DisableKeyword(name);
                           }
                       });
}

} // namespace Palomir::UITween
