/*
 * Measures a group's children and then places them in a row, a column or a grid. The horizontal
 * input pass collects the children that take part; the vertical pass and both placing passes work
 * on that list, so it has to run first. Each input pass leaves totals for its axis, and a row or
 * column also leaves the sizes of its children, which the placing pass of that axis reads back.
 * Rows and columns skip an input pass when its recorded inputs still match. A change of children
 * or parent, or of a root group's size, goes through `SetDirty`.
 */
#include "Engine/Canvas/LayoutGroup.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Routines/Wait.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Engine
{

PMR_REFLECT(RectOffset)
{
    PMR_FIELD(left);
    PMR_FIELD(right);
    PMR_FIELD(top);
    PMR_FIELD(bottom);
}

PMR_REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                 LowerCenter, LowerRight);

PMR_REFLECT(LayoutGroup, Behaviour, ILayoutElement, ILayoutGroup)
{
    PMR_FIELD(padding);
    PMR_FIELD(childAlignment);
}

PMR_REFLECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
{
    PMR_FIELD(spacing);
    PMR_FIELD(childForceExpandWidth);
    PMR_FIELD(childForceExpandHeight);
    PMR_FIELD(childControlWidth);
    PMR_FIELD(childControlHeight);
    PMR_FIELD(childScaleWidth);
    PMR_FIELD(childScaleHeight);
    PMR_FIELD(reverseArrangement);
}

PMR_REFLECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
PMR_REFLECT_ENUM(GridLayoutGroup::Axis, Horizontal, Vertical);
PMR_REFLECT_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);

PMR_REFLECT(GridLayoutGroup, LayoutGroup)
{
    PMR_FIELD(startCorner);
    PMR_FIELD(startAxis);
    PMR_FIELD(cellSize);
    PMR_FIELD(spacing);
    PMR_FIELD(constraint);
    PMR_FIELD(constraintCount);
}

namespace
{

float On(Vector2 vector, int axis)
{
    return axis == 0 ? vector.x : vector.y;
}

float On(Vector3 vector, int axis)
{
    return axis == 0 ? vector.x : vector.y;
}

void SetOn(Vector2& vector, int axis, float value)
{
    (axis == 0 ? vector.x : vector.y) = value;
}

/// How many lines of `perLine` cells the count takes; written so that a huge `perLine` cannot overflow.
int LinesFor(int count, int perLine)
{
    // With 3 to a line, 6 cells take 5 / 3 + 1 = 2 lines and 7 take 6 / 3 + 1 = 3. A count of 0 is
    // answered apart, as -1 / 3 truncates to 0 and would give 1. `perLine` must not be 0.
    return count <= 0 ? 0 : (count - 1) / perLine + 1;
}

} // namespace

// ---- LayoutGroup

const Ref<RectTransform>& LayoutGroup::rectTransform() const
{
    if (!m_Rect || static_cast<const Transform*>(m_Rect.Get()) != sceneObject()->transform().Get())
    {
        m_Rect = RectTransform::Of(*this);
    }
    return m_Rect;
}

void LayoutGroup::setPadding(RectOffset value)
{
    Change(padding, value);
}

void LayoutGroup::setChildAlignment(TextAnchor value)
{
    Change(childAlignment, value);
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    const LayoutLookup& lookup = LayoutUtility::LookUp(*rectTransform());
    // Taken again only when it differs: mostly the same children take part, pass after pass.
    std::size_t taking = 0;
    // True while the children met so far match the stored list from its start. At the first
    // difference both lists are cut there and the rest appended: with A, B, C stored and A, C
    // taking part, C differs from B at 1, so the lists are cut to A and C is added.
    bool isSame = true;
    bool areSettingsOnly = true;
    for (const LayoutLookup::Child& child : lookup.children)
    {
        if (!child.isActive)
        {
            continue;
        }
        // Ignored children count as well: one left out by some other kind of component could
        // answer otherwise next time, with nothing in the versions to show it.
        areSettingsOnly = areSettingsOnly && (child.onlySettings != nullptr || child.lookup->components.empty());
        if (child.onlySettings != nullptr ? child.onlySettings->ignoreLayout()
                                          : LayoutUtility::IsIgnoringLayout(*child.lookup))
        {
            continue;
        }
        // The taken children are held by `m_RectChildren`, so none of them can have made room for another.
        if (isSame && (taking >= m_TakenChildren.size() || m_TakenChildren[taking].rect != child.rect))
        {
            isSame = false;
            m_RectChildren.resize(taking);
            m_TakenChildren.resize(taking);
        }
        if (isSame)
        {
            // The same child, whose components may have changed.
            m_TakenChildren[taking] = child;
        }
        else
        {
            m_RectChildren.emplace_back(child.rect);
            m_TakenChildren.push_back(child);
        }
        ++taking;
    }
    // No child differed, but some at the end no longer take part: with A, B, C stored and A, B
    // met, C is cut.
    if (isSame && taking != m_RectChildren.size())
    {
        m_RectChildren.resize(taking);
        m_TakenChildren.resize(taking);
    }
    m_TakenChildrenVersion = lookup.version;
    m_AreTakenChildrenSettingsOnly = areSettingsOnly;
}

// The entries of `m_TakenChildren` are plain pointers to the children and their lookups, to be
// relied on while this holds. The sizes are compared too, since an index must mean the same child
// in both lists.
bool LayoutGroup::AreRectChildLookupsGood() const
{
    return m_TakenChildren.size() == m_RectChildren.size() &&
           LayoutUtility::LookUp(*rectTransform()).version == m_TakenChildrenVersion;
}

// While a layout rebuild is running, the mark is left to a routine that makes it a frame later;
// otherwise it is made at once. A group that is not active and enabled marks nothing here.
void LayoutGroup::SetDirty()
{
    if (!isActiveAndEnabled())
    {
        return;
    }
    if (CanvasUpdateRegistry::IsRebuildingLayout())
    {
        (void)StartRoutine(DelayedSetDirty());
    }
    else
    {
        CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
    }
}

Routine LayoutGroup::DelayedSetDirty()
{
    co_await NextFrame();
    CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable()
{
    if (SetsDirtyOnEnable())
    {
        SetDirty();
    }
}

void LayoutGroup::OnDisable()
{
    // Goes to the registry directly, because `SetDirty` returns early for a group that is not
    // active and enabled, and the mark would then be lost.
    CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::LateUpdate()
{
    const Vector2 size = rectTransform()->rect().size();
    if (size == m_LastSize)
    {
        return;
    }
    // A negative width stands for no size seen yet, so it has to be read before the new size is
    // stored. The first size seen marks nothing.
    const bool isFirstLook = m_LastSize.x < 0;
    m_LastSize = size;
    if (!isFirstLook && isRootLayoutGroup())
    {
        SetDirty();
    }
}

// Looks at the direct parent and no further: a live group higher up, with a plain object between,
// does not count.
bool LayoutGroup::isRootLayoutGroup() const
{
    const Ref<Transform> parent = transform()->parent();
    if (!parent)
    {
        return true;
    }
    const auto* const container = dynamic_cast<const RectTransform*>(parent.Get());
    if (container != nullptr)
    {
        return (LayoutUtility::LookUp(*container).liveRoles & LayoutUtility::k_IsLayoutGroup) == 0;
    }
    for (const Ref<Component>& component : parent->sceneObject()->components())
    {
        const std::uint8_t roles = LayoutUtility::RolesOf(*component);
        if ((roles & LayoutUtility::k_IsLayoutGroup) != 0 && LayoutUtility::IsLive(*component, roles))
        {
            return false;
        }
    }
    return true;
}

void LayoutGroup::OnTransformChildrenChanged()
{
    SetDirty();
}

void LayoutGroup::OnTransformParentChanged()
{
    SetDirty();
}

// Gives the distance from the left or top edge at which the content begins. With a width of 200,
// padding of 10 on both sides and content of 100, the surplus is 80; centred, that gives 10 + 40 =
// 50. A surplus below 0 works the same way: content of 220 starts at 10 - 20 = -10 and overhangs
// both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float availableSpace = On(rectTransform()->rect().size(), axis);
    const float surplus = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // The column is the remainder by 3 and the row the quotient, halved to 0, 0.5 or 1. This
    // counts on the anchors being numbered from 0, row by row: `LowerCenter` is 7, so 7 % 3 = 1
    // gives 0.5 across and 7 / 3 = 2 gives 1, the bottom.
    const int anchor = static_cast<int>(childAlignment);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    SetOn(m_TotalMinSize, axis, totalMin);
    SetOn(m_TotalPreferredSize, axis, totalPreferred);
    SetOn(m_TotalFlexibleSize, axis, totalFlexible);
}

// Keeps the child's present size. It is read from the rect before the anchors move, because with
// stretched anchors `sizeDelta` is not the size.
void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float scaleFactor)
{
    SetChildAlongAxis(rect, axis, pos, On(rect.rect().size(), axis), scaleFactor);
}

// `pos` is the distance of the child's near edge from the left or top edge of its parent, growing
// downwards on the vertical axis. The scale does not go into `sizeDelta`; it stretches the
// distance from the near edge to the pivot.
void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size, float scaleFactor)
{
    // Anchored to the top-left corner, so that the anchor box has no size and `sizeDelta` is the size.
    SetOn(rect.anchorMin, axis, axis == 0 ? 0.0f : 1.0f);
    SetOn(rect.anchorMax, axis, axis == 0 ? 0.0f : 1.0f);
    SetOn(rect.sizeDelta, axis, size);
    // The anchored position is that of the pivot, and y grows upwards. At `pos` 20 with size 40,
    // pivot 0.25 and no scaling, x is 20 + 10 = 30, and y is -20 - 30 = -50, as the top edge lies
    // 0.75 of the size above the pivot.
    const float pivot = On(rect.pivot, axis);
    SetOn(rect.anchoredPosition, axis,
          axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor);
}

// ---- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::setSpacing(float value)
{
    Change(spacing, value);
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool value)
{
    Change(childForceExpandWidth, value);
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool value)
{
    Change(childForceExpandHeight, value);
}
void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool value)
{
    Change(childControlWidth, value);
}
void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool value)
{
    Change(childControlHeight, value);
}
void HorizontalOrVerticalLayoutGroup::setChildScaleWidth(bool value)
{
    Change(childScaleWidth, value);
}
void HorizontalOrVerticalLayoutGroup::setChildScaleHeight(bool value)
{
    Change(childScaleHeight, value);
}
void HorizontalOrVerticalLayoutGroup::setReverseArrangement(bool value)
{
    Change(reverseArrangement, value);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // Taken before the children are read, so that a change while they are read cannot be missed.
    const std::uint64_t structure = LayoutUtility::LookUp(*rectTransform()).version;
    const std::uint64_t elements = LayoutElement::inputVersion();
    if (AreInputsKept(0, structure, elements))
    {
        return;
    }
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, m_IsVertical);
    KeepInputs(0, structure, elements);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical()
{
    // Does not collect the children: it works on the list that the horizontal pass left, so that
    // pass must have run before.
    const std::uint64_t structure = LayoutUtility::LookUp(*rectTransform()).version;
    const std::uint64_t elements = LayoutElement::inputVersion();
    if (AreInputsKept(1, structure, elements))
    {
        return;
    }
    CalcAlongAxis(1, m_IsVertical);
    KeepInputs(1, structure, elements);
}

// The spacing goes in as its bits, so that comparing is exact and a NaN equals itself.
// `childAlignment` and `reverseArrangement` are left out because they act on where children go,
// not on the totals.
HorizontalOrVerticalLayoutGroup::InputSettings HorizontalOrVerticalLayoutGroup::CurrentInputSettings() const
{
    return {padding,
            std::bit_cast<std::uint32_t>(spacing),
            childForceExpandWidth,
            childForceExpandHeight,
            childControlWidth,
            childControlHeight,
            childScaleWidth,
            childScaleHeight};
}

bool HorizontalOrVerticalLayoutGroup::AreInputsKept(int axis, std::uint64_t structure, std::uint64_t elements) const
{
    // The children, their elements and the settings as they were: the same inputs, worked out the same way, would
    // come to the same bits. A child's scale or own size could change unseen, so those inputs are never kept.
    const KeptInputs& kept = m_KeptInputs[axis];
    // When this is true the totals and `m_ChildSizes` from the earlier pass stand, so the list of
    // sizes must still match the children in number.
    return kept.isKept && kept.structure == structure && kept.elements == elements &&
           kept.settings == CurrentInputSettings() && AreRectChildLookupsGood() &&
           m_ChildSizes[axis].size() == m_RectChildren.size();
}

void HorizontalOrVerticalLayoutGroup::KeepInputs(int axis, std::uint64_t structure, std::uint64_t elements)
{
    KeptInputs& kept = m_KeptInputs[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    // Kept if the group sets the sizes itself, unscaled, from children with a lone `LayoutElement`
    // or no live layout component, and if the object has not changed since `structure` was read.
    // Should the element version have moved meanwhile, the older one stored here fails the next
    // comparison and the inputs are worked out again.
    kept.isKept = controlSize && !useScale && AreTakenChildrenSettingsOnly() && AreRectChildLookupsGood() &&
                  LayoutUtility::LookUp(*rectTransform()).version == structure;
    kept.structure = structure;
    kept.elements = elements;
    kept.settings = CurrentInputSettings();
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, m_IsVertical);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, m_IsVertical);
}

// Inlined into the loops over the children, which it is most of the work of.
[[gnu::always_inline]] inline void HorizontalOrVerticalLayoutGroup::GetChildSizes(std::size_t index, bool isGood,
                                                                                  int axis, bool controlSize,
                                                                                  bool childForceExpand, float& min,
                                                                                  float& preferred,
                                                                                  float& flexible) const
{
    // A child that the group does not size counts with the size it has, as both min and preferred,
    // so there is no range to squeeze it in.
    if (!controlSize)
    {
        min = On(RectChild(index, isGood).sizeDelta, axis);
        preferred = min;
        flexible = 0;
    }
    else if (const LayoutElement* const settings = isGood ? TakenSettings(index) : nullptr;
             settings != nullptr && settings->layoutPriority() != std::numeric_limits<int>::min())
    {
        // What the look at all its components would give for that one element: its sizes, none below 0.
        const auto given = [](float size) { return size < 0 ? 0.0f : size; };
        // Fields of -1, 80 and -1 come out as 0, 80 and 0; a min of 100 with a preferred of 80
        // gives 100 for both. The lowest int priority is left to `GetSizes`, whose merge starts
        // from that same priority and so compares with its zeros.
        min = given(axis == 0 ? settings->minWidth() : settings->minHeight());
        preferred = std::max(min, given(axis == 0 ? settings->preferredWidth() : settings->preferredHeight()));
        flexible = given(axis == 0 ? settings->flexibleWidth() : settings->flexibleHeight());
    }
    else
    {
        LayoutUtility::GetSizes(RectChildLookup(index, isGood), axis, min, preferred, flexible);
    }
    if (childForceExpand)
    {
        // A child that asks for no extra space gets a weight of 1, and one with 3 keeps 3. This
        // also holds for children the group does not size: their cells grow and they are aligned
        // inside.
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    // Made once for each axis, so that which of each pair of fields is meant is settled when compiling.
    if (axis == 0)
    {
        CalcAlongAxisOf<0>(isVertical);
    }
    else
    {
        CalcAlongAxisOf<1>(isVertical);
    }
}

template <int axis>
void HorizontalOrVerticalLayoutGroup::CalcAlongAxisOf(bool isVertical)
{
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool childForceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;

    // True when the axis runs across the line of children. A vertical group on axis 0 has `true !=
    // false`, so its width follows its widest child; on axis 1 it has `true != true`, so the
    // heights are summed.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::size_t count = m_RectChildren.size();
    std::vector<Vector3>& sizes = m_ChildSizes[axis];
    sizes.resize(count);
    const bool isGood = AreRectChildLookupsGood();
    // The sizes first, each child apart from the others; then the totals, in one chain of sums.
    Vector3* const out = sizes.data();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Stored without the scale, which the placing pass applies by itself.
        GetChildSizes(i, isGood, axis, controlSize, childForceExpand, out[i].x, out[i].y, out[i].z);
    }
    const float gap = spacing;
    for (std::size_t i = 0; i < count; ++i)
    {
        float min = out[i].x;
        float preferred = out[i].y;
        float flexible = out[i].z;
        if (useScale)
        {
            const float scale = On(RectChild(i, isGood).localScale(), axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis)
        {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            // With padding of 20 in all, spacing 5 and mins of 50 and 30, this runs 20, 75, 110,
            // and the gap after the last child is taken off below to give 105. Across the line the
            // same two give max(70, 50) = 70.
            totalMin += min + gap;
            totalPreferred += preferred + gap;
            totalFlexible += flexible;
        }
    }
    // An empty group has added no gap, so there is none to take off and the padding alone remains.
    if (!alongOtherAxis && !m_RectChildren.empty())
    {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A negative scale can turn a child's min and preferred round, so the order of the totals is
    // restored here; the placing pass counts on it.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    if (axis == 0)
    {
        SetChildrenAlongAxisOf<0>(isVertical);
    }
    else
    {
        SetChildrenAlongAxisOf<1>(isVertical);
    }
}

template <int axis>
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxisOf(bool isVertical)
{
    const float size = On(rectTransform()->rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool childForceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::size_t count = m_RectChildren.size();
    // The sizes the inputs of this axis were worked out from, taken again when the children have changed since.
    std::vector<Vector3>& sizes = m_ChildSizes[axis];
    const bool isGood = AreRectChildLookupsGood();
    if (sizes.size() != count)
    {
        sizes.resize(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            GetChildSizes(i, isGood, axis, controlSize, childForceExpand, sizes[i].x, sizes[i].y, sizes[i].z);
        }
    }
    // Read once: the stores to the children could alias the group's fields and the list's buffer.
    const Vector3* const given = sizes.data();
    const float gap = spacing;
    const bool isReversed = reverseArrangement;
    // The usual case, with nothing to decide per child: the taken children, sized by the group and not scaled.
    const bool isPlain = isGood && controlSize && !useScale;
    const LayoutLookup::Child* const taken = TakenChildren();
    if (alongOtherAxis && isPlain)
    {
        // Take a size of 200, padding of 10 on each side and a child of min 30 and preferred 80.
        // Not flexible, it takes 80 and, centred, starts at 10 + (200 - 100) * 0.5 = 60; flexible,
        // it takes the inner 180 and starts at 10. The min wins over a smaller inner size, so the
        // child then overhangs.
        const float innerSize = size - combinedPadding;
        const float nearPadding = static_cast<float>(axis == 0 ? padding.left : padding.top);
        for (std::size_t i = 0; i < count; ++i)
        {
            const float min = given[i].x;
            // The `max` keeps the upper bound from falling below the lower one, which `std::clamp`
            // requires.
            const float requiredSpace = std::clamp(innerSize, min, std::max(min, given[i].z > 0 ? size : given[i].y));
            const float startOffset = nearPadding + (size - (requiredSpace * 1.0f + combinedPadding)) * alignmentOnAxis;
            SetChildAlongAxis(*taken[i].rect, axis, startOffset, requiredSpace, 1.0f);
        }
        return;
    }
    if (alongOtherAxis)
    {
        const float innerSize = size - combinedPadding;
        const float nearPadding = static_cast<float>(axis == 0 ? padding.left : padding.top);
        for (std::size_t i = 0; i < count; ++i)
        {
            RectTransform& child = RectChild(i, isGood);
            const float min = given[i].x;
            const float preferred = given[i].y;
            const float flexible = given[i].z;
            const float scaleFactor = useScale ? On(child.localScale(), axis) : 1.0f;

            const float requiredSpace = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            // As `GetStartOffset` works it out.
            const float startOffset =
                nearPadding + (size - (requiredSpace * scaleFactor + combinedPadding)) * alignmentOnAxis;
            if (controlSize)
            {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace, scaleFactor);
            }
            else
            {
                // When children are made to expand, the cell can be larger than a child that keeps
                // its own size. With a cell of 180, a child of 80 and centring, the child moves in
                // by 50.
                const float offsetInCell = (requiredSpace - On(child.sizeDelta, axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, On(child.sizeDelta, axis), scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0)
    {
        if (GetTotalFlexibleSize(axis) == 0)
        {
            // Nothing takes up the surplus, so the whole block is aligned. The padding is taken
            // off the total because `GetStartOffset` adds it again.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        }
        else if (GetTotalFlexibleSize(axis) > 0)
        {
            // A surplus of 100 over a total of 4 is 25 for each unit: a child with 1 grows by 25,
            // one with 3 by 75.
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Between the two totals, children grow from min to preferred in step. A size of 150 between
    // 100 and 200 gives 0.5, so a child of min 40 and preferred 80 gets 60. Below the min total
    // the factor stays 0 and the children run past the end. Equal totals are passed over, as they
    // would divide by 0.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    if (isPlain)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            // The order of filling is turned round, not the direction: of three children, 2 comes
            // first at the near edge, then 1 and 0.
            const std::size_t index = isReversed ? count - 1 - i : i;
            const float min = given[index].x;
            const float childSize = min + (given[index].y - min) * minMaxLerp + given[index].z * itemFlexibleMultiplier;
            SetChildAlongAxis(*taken[index].rect, axis, pos, childSize, 1.0f);
            pos += childSize * 1.0f + gap;
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::size_t index = isReversed ? count - 1 - i : i;
        RectTransform& child = RectChild(index, isGood);
        const float min = given[index].x;
        const float preferred = given[index].y;
        const float flexible = given[index].z;
        const float scaleFactor = useScale ? On(child.localScale(), axis) : 1.0f;

        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize)
        {
            SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
        }
        else
        {
            const float own = On(child.sizeDelta, axis);
            const float offsetInCell = (childSize - own) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, own, scaleFactor);
        }
        // Moves on by the cell and not by the child's own size, so a child smaller than its cell
        // leaves the rest of it free.
        pos += childSize * scaleFactor + gap;
    }
}

// ---- GridLayoutGroup

void GridLayoutGroup::setStartCorner(Corner value)
{
    Change(startCorner, value);
}
void GridLayoutGroup::setStartAxis(Axis value)
{
    Change(startAxis, value);
}
void GridLayoutGroup::setCellSize(Vector2 value)
{
    Change(cellSize, value);
}
void GridLayoutGroup::setSpacing(Vector2 value)
{
    Change(spacing, value);
}
void GridLayoutGroup::setConstraint(Constraint value)
{
    Change(constraint, value);
}
void GridLayoutGroup::setConstraintCount(int value)
{
    Change(constraintCount, std::max(1, value));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(m_RectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount)
    {
        minColumns = preferredColumns = fixedCount();
    }
    else if (constraint == Constraint::FixedRowCount)
    {
        minColumns = preferredColumns = LinesFor(count, fixedCount());
    }
    else
    {
        minColumns = 1;
        // With nothing fixed, the grid asks for a roughly square shape: 10 children prefer 4
        // columns, while one column is the least.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float horizontal = static_cast<float>(padding.horizontal());
    // Each column counts with a gap and one gap is taken off: padding 20, cells of 100, spacing 10
    // and 4 columns give 20 + 440 - 10 = 450. The flexible size of -1 means no say.
    SetLayoutInputForAxis(horizontal + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          horizontal + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(m_RectChildren.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount)
    {
        minRows = LinesFor(count, fixedCount());
    }
    else if (constraint == Constraint::FixedRowCount)
    {
        minRows = fixedCount();
    }
    else
    {
        // The rows depend on how many columns fit, so the width must be settled by the horizontal
        // placing before this runs.
        const float width = rectTransform()->rect().width;
        const float step = cellSize.x + spacing.x;
        // One gap is added to the width because n cells have n - 1 gaps; the 0.001 keeps an exact
        // fit from being lost to rounding. A width of 340 with padding 20, cells of 100 and
        // spacing 10 gives 330.001 / 110, so 3 columns. A step of 0 or less sets no limit, so one
        // row holds them all.
        const int cellCountX =
            step <= 0
                ? count
                : std::max(1, ToInt(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                               step)));
        minRows = LinesFor(count, std::max(1, cellCountX));
    }
    const float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical()
{
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const int count = static_cast<int>(m_RectChildren.size());
    if (axis == 0)
    {
        // The sizes first; the positions follow once the heights are known.
        for (const Ref<RectTransform>& child : m_RectChildren)
        {
            child->anchorMin = {0, 1};
            child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }
    // With no children the clamps below would have an upper bound of 0 under a lower one of 1.
    if (count == 0)
    {
        return;
    }
    const Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount)
    {
        cellCountX = fixedCount();
        if (count > cellCountX)
        {
            cellCountY = LinesFor(count, cellCountX);
        }
    }
    else if (constraint == Constraint::FixedRowCount)
    {
        cellCountY = fixedCount();
        if (count > cellCountY)
        {
            cellCountX = LinesFor(count, cellCountY);
        }
    }
    else
    {
        // The answer to a cell step of 0 or less is the largest int, meaning no limit; the clamps
        // below bring it down to what the children need.
        const auto fit = [](float space, float cell, float gap) {
            return cell + gap <= 0 ? std::numeric_limits<int>::max()
                                   : std::max(1, ToInt(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    // The corners count as numbered with right on the odd values and lower on the last two:
    // `LowerRight`, 3, gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    if (startAxis == Axis::Horizontal)
    {
        cellsPerMainAxis = cellCountX;
        // The block to be aligned is cut down to the cells in use: 5 children with room for 3
        // columns and 4 rows fill 3 columns and 2 rows.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(cellCountY, 1, LinesFor(count, cellsPerMainAxis));
    }
    else
    {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(cellCountX, 1, LinesFor(count, cellsPerMainAxis));
    }
    const Vector2 requiredSpace(
        static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
        static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y);
    const Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));

    for (int i = 0; i < count; ++i)
    {
        int positionX = 0;
        int positionY = 0;
        if (startAxis == Axis::Horizontal)
        {
            // With 3 to a row, child 3 lands in column 0 of row 1. A right-hand start corner then
            // mirrors it within the block, to column 2 of 3.
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        }
        else
        {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        if (cornerX == 1)
        {
            positionX = actualCellCountX - 1 - positionX;
        }
        if (cornerY == 1)
        {
            positionY = actualCellCountY - 1 - positionY;
        }
        RectTransform& child = *m_RectChildren[static_cast<std::size_t>(i)];
        // The horizontal position is set in this vertical pass too, since it can depend on how
        // many rows fit.
        SetChildAlongAxis(child, 0, startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(positionX),
                          cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(positionY),
                          cellSize.y, 1.0f);
    }
}

} // namespace Engine
