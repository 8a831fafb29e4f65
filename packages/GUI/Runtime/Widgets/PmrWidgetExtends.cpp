/*
 * Helpers that start a widget's script and read a widget's rectangle in world space. The corner
 * readers cast the widget's cached transform to a RectTransform, and two of them reuse one shared
 * array.
 */
#include "GUI/Runtime/Widgets/PmrWidgetExtends.h"

namespace Palomir
{

void PmrWidgetExtends::OnLoadWidget(const Ref<PmrWidgetBase>& widget, const Ref<IPmrWidgetScript>& script,
                                    const Ref<Object>& onLoadArg)
{
    // Binding comes first so that OnLoad can already use the widget.
    script->Bind(widget);
    script->OnLoad(onLoadArg);
}

std::array<Vector3, 4>& PmrWidgetExtends::s_Corners()
{
    return Immortal<std::array<Vector3, 4>, PmrWidgetExtends>();
}

std::array<Vector3, 4> PmrWidgetExtends::GetWorldCorners(const Ref<PmrWidgetBase>& widget)
{
    // A local array, so the result does not depend on the shared one.
    std::array<Vector3, 4> corners;
    widget->cachedTransform().Cast<RectTransform>()->GetWorldCorners(corners);
    return corners;
}

Vector3 PmrWidgetExtends::GetWorldLeftBottom(const Ref<PmrWidgetBase>& widget)
{
    std::array<Vector3, 4>& corners = s_Corners();
    widget->cachedTransform().Cast<RectTransform>()->GetWorldCorners(corners);
    return corners[0];
}

Vector3 PmrWidgetExtends::GetWorldCenter(const Ref<PmrWidgetBase>& widget)
{
    std::array<Vector3, 4>& corners = s_Corners();
    widget->cachedTransform().Cast<RectTransform>()->GetWorldCorners(corners);
    const Vector3& bottomLeft = corners[0];
    const Vector3& topRight = corners[2];
    // Corners (10, 20) and (110, 60) give (60, 40, 0).
    return {(bottomLeft.x + topRight.x) * 0.5f, (bottomLeft.y + topRight.y) * 0.5f, 0};
}

} // namespace Palomir
