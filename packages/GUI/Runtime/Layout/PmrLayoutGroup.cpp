#include "GUI/Runtime/Layout/PmrLayoutGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(LayoutGroupSetDirtyMode, Default, SkipOnEnable);

PMR_REFLECT(PmrLayoutGroup)
{
}

PMR_REFLECT(PmrHorizontalOrVerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, PmrLayoutGroup)
{
    PMR_FIELD(m_LayoutGroupDirtyMode);
}

PMR_REFLECT(PmrHorizontalLayoutGroup, PmrHorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(PmrVerticalLayoutGroup, PmrHorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(PmrGridLayoutGroup, GridLayoutGroup, PmrLayoutGroup)
{
    PMR_FIELD(m_LayoutGroupDirtyMode);
}

void PmrLayoutGroup::setLayoutGroupDirtyMode(LayoutGroupSetDirtyMode mode)
{
    if (m_LayoutGroupDirtyMode != mode)
    {
        m_LayoutGroupDirtyMode = mode;
        MarkDirty();
    }
}

} // namespace Palomir
