#pragma once

#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

#include <array>

namespace Palomir
{

/// Operations on widgets for the game code.
class PmrWidgetExtends
{
public:
    /// Has the script bind itself to the widget, then loads it with the argument.
    static void OnLoadWidget(const Ref<PmrWidgetBase>& widget, const Ref<IPmrWidgetScript>& script,
                             const Ref<Object>& onLoadArg);

    /// The four world corners of the widget's rectangle: bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector3, 4> GetWorldCorners(const Ref<PmrWidgetBase>& widget);
    static Vector3 GetWorldLeftBottom(const Ref<PmrWidgetBase>& widget);
    /// The middle of the bottom-left and top-right corners, with z 0.
    static Vector3 GetWorldCenter(const Ref<PmrWidgetBase>& widget);

private:
    /// Shared by the last two, which are therefore not re-entrant.
    static std::array<Vector3, 4>& s_Corners();
};

} // namespace Palomir
