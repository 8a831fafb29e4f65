#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Keeps its own rectangle at the size of a child's plus an offset. It sets the size only when the child's has changed.
class ReSizeByChild : public Behaviour
{
public:
    Vector2 Offset;
    Ref<RectTransform> Child; ///< Without one it does nothing.

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<RectTransform> Me;
    Vector2 lastChildSize;
};

} // namespace Palomir
