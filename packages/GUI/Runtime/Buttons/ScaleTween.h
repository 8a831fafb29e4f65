#pragma once

#include "Engine/Scenes/Transform.h"
#include "Tween/Tweens.h"

namespace Palomir
{

/// Tweens the local scale. The transform is the tween's target.
inline Tween TweenScale(const Ref<Transform>& transform, Vector3 scale, float seconds)
{
    return Tweens::To(Bind(transform, &Transform::localScale), Bind(transform, &Transform::setLocalScale), scale,
                      seconds);
}

} // namespace Palomir
