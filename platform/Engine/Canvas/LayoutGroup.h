#pragma once

#include "Engine/Canvas/LayoutElement.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{

/// Inner margins of a layout group, in units of layout.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    bool operator==(const RectOffset&) const = default;
};

/// Where a layout group places its children when they do not fill it.
enum class TextAnchor : std::int32_t
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// The base of the components that place the children of their object. A group is itself a layout element: its sizes
/// are the totals of its children's with its padding. The children that take part are the active ones with a rect
/// transform that no live component takes out of layouts.
///
/// The fields may be set directly; the setters also mark the layout for rebuilding when the value is new.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup
{
    PMR_DESCRIBED;

public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void setPadding(RectOffset value);
    void setChildAlignment(TextAnchor value);

    /// Taken on first use, and again if the object's transform has been replaced.
    const Ref<RectTransform>& rectTransform() const;
    /// The children laid out by the last pass.
    const std::vector<Ref<RectTransform>>& rectChildren() const { return m_RectChildren; }

    /// Collects the children; the groups then add their horizontal totals.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;

    float minWidth() const override { return m_TotalMinSize.x; }
    float preferredWidth() const override { return m_TotalPreferredSize.x; }
    float flexibleWidth() const override { return m_TotalFlexibleSize.x; }
    float minHeight() const override { return m_TotalMinSize.y; }
    float preferredHeight() const override { return m_TotalPreferredSize.y; }
    float flexibleHeight() const override { return m_TotalFlexibleSize.y; }
    int layoutPriority() const override { return 0; }

    float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }

    /// Marks the layout for rebuilding: at once, or a frame later while the layout queue is being worked through.
    /// Nothing while the group is not live.
    void SetDirty();

protected:
    /// Marks the layout when `SetsDirtyOnEnable` allows it.
    void OnEnable() override;
    /// Marks the layout around the group, which no longer places its children.
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnTransformParentChanged() override;

    /// Whether enabling the group lays its children out again.
    virtual bool SetsDirtyOnEnable() const { return true; }

    template <class T>
    void Change(T& field, T value)
    {
        if (SetLayoutInput(field, value))
        {
            SetDirty();
        }
    }

    /// The start of `requiredSpaceWithoutPadding` on the axis when the rest of the space is shared by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1: where the child alignment places things on the axis, from the left or the top.
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    /// Anchors the child to the group's top-left on the axis and places its near edge `pos` from there; with a size,
    /// also gives it that size. `scaleFactor` is the child's scale on the axis, where the group takes it into account.
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size, float scaleFactor);

    /// Child `index` of `m_RectChildren` and its lookup: as taken with it when `isGood`, else through its reference and
    /// looked up again.
    RectTransform& RectChild(std::size_t index, bool isGood) const
    {
        return isGood ? *m_TakenChildren[index].rect : *m_RectChildren[index];
    }
    const LayoutLookup& RectChildLookup(std::size_t index, bool isGood) const
    {
        return isGood ? *m_TakenChildren[index].lookup : LayoutUtility::LookUp(*m_RectChildren[index]);
    }
    /// The child's one `LayoutElement`, when that is all it has for layouts, as taken with it; only while good.
    const LayoutElement* TakenSettings(std::size_t index) const { return m_TakenChildren[index].onlySettings; }
    /// Whether the lookups taken with the children are still good: nothing of the group or its children has changed.
    bool AreRectChildLookupsGood() const;
    /// Beside `m_RectChildren`, as taken with them; only while good.
    const LayoutLookup::Child* TakenChildren() const { return m_TakenChildren.data(); }
    /// Whether every active child that the last pass looked at has nothing live for layouts but at most one
    /// `LayoutElement`, whose fields change only as `LayoutElement::inputVersion` counts.
    bool AreTakenChildrenSettingsOnly() const { return m_AreTakenChildrenSettingsOnly; }

    std::vector<Ref<RectTransform>> m_RectChildren;

private:
    /// A new size of the rectangle marks the layout of the outermost group, once a frame.
    void LateUpdate() override;
    bool isRootLayoutGroup() const;

    Routine DelayedSetDirty();

    mutable Ref<RectTransform> m_Rect;
    Vector2 m_LastSize{-1, -1};                       ///< Negative until first seen.
    std::vector<LayoutLookup::Child> m_TakenChildren; ///< Beside `m_RectChildren`.
    std::uint64_t m_TakenChildrenVersion = 0;         ///< The group's structure version they were taken at.
    bool m_AreTakenChildrenSettingsOnly = false;

    Vector2 m_TotalMinSize;
    Vector2 m_TotalPreferredSize;
    Vector2 m_TotalFlexibleSize;
};

/// Places its children in a row or a column with `spacing` units between them; negative spacing overlaps them.
///
/// Along the axis a child gets its min size, then moves towards its preferred size by the share of the group's size
/// between the totals, then takes the surplus by its flexible size. Where the group does not control a size the child
/// keeps its own, and is aligned within the space it is given.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
    PMR_DESCRIBED;

public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true; ///< Counts every child as flexible 1 at least.
    bool childForceExpandHeight = true;
    bool childControlWidth = true; ///< The group sets the children's widths.
    bool childControlHeight = true;
    bool childScaleWidth = false; ///< The children's scales scale their sizes in the layout.
    bool childScaleHeight = false;
    bool reverseArrangement = false; ///< Lays out from the last child.

    void setSpacing(float value);
    void setChildForceExpandWidth(bool value);
    void setChildForceExpandHeight(bool value);
    void setChildControlWidth(bool value);
    void setChildControlHeight(bool value);
    void setChildScaleWidth(bool value);
    void setChildScaleHeight(bool value);
    void setReverseArrangement(bool value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_IsVertical(isVertical) {}

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    /// The settings that the inputs are worked out from, the spacing as bits.
    struct InputSettings
    {
        RectOffset padding;
        std::uint32_t spacing = 0;
        bool childForceExpandWidth = false;
        bool childForceExpandHeight = false;
        bool childControlWidth = false;
        bool childControlHeight = false;
        bool childScaleWidth = false;
        bool childScaleHeight = false;

        bool operator==(const InputSettings&) const = default;
    };
    /// What an axis's inputs were last worked out from, when they can be kept while that stays the same: the group's
    /// structure version, the elements' input version and the settings.
    struct KeptInputs
    {
        bool isKept = false;
        std::uint64_t structure = 0;
        std::uint64_t elements = 0;
        InputSettings settings;
    };

    InputSettings CurrentInputSettings() const;
    bool AreInputsKept(int axis, std::uint64_t structure, std::uint64_t elements) const;
    void KeepInputs(int axis, std::uint64_t structure, std::uint64_t elements);

    template <int axis>
    void CalcAlongAxisOf(bool isVertical);
    template <int axis>
    void SetChildrenAlongAxisOf(bool isVertical);
    /// Of child `index` of `m_RectChildren`, with `isGood` as `AreRectChildLookupsGood` answered.
    void GetChildSizes(std::size_t index, bool isGood, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    bool m_IsVertical;
    /// Per axis, each child's min, preferred and flexible size as the last inputs took them.
    std::vector<Vector3> m_ChildSizes[2];
    KeptInputs m_KeptInputs[2];
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    PMR_DESCRIBED;

public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    PMR_DESCRIBED;

public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Places its children in cells of one size, from `startCorner` along `startAxis`, with as many columns or rows as
/// `constraint` fixes or as fit in its rectangle.
class GridLayoutGroup : public LayoutGroup
{
    PMR_DESCRIBED;

public:
    enum class Corner : std::int32_t
    {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3,
    };
    enum class Axis : std::int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Constraint : std::int32_t
    {
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2,
    };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize = {100, 100}; ///< Width and height of every cell.
    Vector2 spacing;               ///< Between columns (x) and rows (y).
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2; ///< Columns or rows of a fixed constraint; taken as 1 when below.

    void setStartCorner(Corner value);
    void setStartAxis(Axis value);
    void setCellSize(Vector2 value);
    void setSpacing(Vector2 value);
    void setConstraint(Constraint value);
    void setConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int fixedCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    void SetCellsAlongAxis(int axis);
};

} // namespace Engine
