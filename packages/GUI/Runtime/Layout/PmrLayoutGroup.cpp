/*
 * Describes the windows' layout groups to reflection, so that settings stored under names such as
 * m_Padding reach the fields of the canvas's groups they derive from. It also changes the dirty
 * mode, which marks the layout only when the mode really differs.
 */
#include "GUI/Runtime/Layout/PmrLayoutGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

// Stored groups name their settings as the windows' own groups always have; the names lead to the settings the
// canvas's groups keep.
#define PMR_STORED_AS(name, field)                                                      \
    description.AddField(#name, ::Engine::TypeOf<decltype(Self::field)>(), true, false, \
                         [](void* self) -> void* { return &static_cast<Self*>(self)->field; })

// For use inside a reflection body, where Self is the class described. The dirty mode needs no
// second name, since its field already bears the stored one.
#define PMR_STORED_GROUP_SETTINGS()                  \
    PMR_STORED_AS(m_Padding, padding);               \
    PMR_STORED_AS(m_ChildAlignment, childAlignment); \
    PMR_FIELD(m_LayoutGroupDirtyMode)

PMR_REFLECT_ENUM(LayoutGroupSetDirtyMode, Default, SkipOnEnable);

PMR_REFLECT(PmrLayoutGroup)
{
}

PMR_REFLECT(PmrHorizontalOrVerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, PmrLayoutGroup)
{
    PMR_STORED_GROUP_SETTINGS();
    PMR_STORED_AS(m_Spacing, spacing);
    PMR_STORED_AS(m_ChildForceExpandWidth, childForceExpandWidth);
    PMR_STORED_AS(m_ChildForceExpandHeight, childForceExpandHeight);
    PMR_STORED_AS(m_ChildControlWidth, childControlWidth);
    PMR_STORED_AS(m_ChildControlHeight, childControlHeight);
    PMR_STORED_AS(m_ChildScaleWidth, childScaleWidth);
    PMR_STORED_AS(m_ChildScaleHeight, childScaleHeight);
    PMR_STORED_AS(m_ReverseArrangement, reverseArrangement);
}

// Nothing to add here: the horizontal and vertical groups differ only in the flag their
// constructors pass, and their settings are described in the shared base.
PMR_REFLECT(PmrHorizontalLayoutGroup, PmrHorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(PmrVerticalLayoutGroup, PmrHorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(PmrGridLayoutGroup, GridLayoutGroup, PmrLayoutGroup)
{
    PMR_STORED_GROUP_SETTINGS();
    PMR_STORED_AS(m_StartCorner, startCorner);
    PMR_STORED_AS(m_StartAxis, startAxis);
    PMR_STORED_AS(m_CellSize, cellSize);
    PMR_STORED_AS(m_Spacing, spacing);
    PMR_STORED_AS(m_Constraint, constraint);
    PMR_STORED_AS(m_ConstraintCount, constraintCount);
}

void PmrLayoutGroup::setLayoutGroupDirtyMode(LayoutGroupSetDirtyMode mode)
{
    if (m_LayoutGroupDirtyMode != mode)
    {
        m_LayoutGroupDirtyMode = mode;
        // Each concrete kind of group answers this with its own SetDirty.
        MarkDirty();
    }
}

} // namespace Palomir
