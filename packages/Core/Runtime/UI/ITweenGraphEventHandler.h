#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Scenes/SceneObject.h"

#include <string_view>

namespace Engine
{
class CanvasGroup;
}

namespace Palomir
{

/// What a tween graph's callback nodes call into: a widget, most often. The graph sends the event types
/// "SequenceCallback", "OnComplete" and "OnStepComplete", each with the node's function name; the handler decides what
/// they mean.
class ITweenGraphEventHandler : public virtual Object
{
public:
    /// Raised with the canvas group, its interactable flag before the change and the new flag.
    using CanvasGroupInteractableChange = Action<Ref<CanvasGroup>, bool, bool>;

    virtual Ref<SceneObject> sceneObject() const = 0;
    virtual void InvokeTweenGraphEvent(std::string_view type, std::string_view name) = 0;

    /// Empty when nobody listens.
    virtual const CanvasGroupInteractableChange& onCanvasGroupInteractableChange() const = 0;
};

} // namespace Palomir
