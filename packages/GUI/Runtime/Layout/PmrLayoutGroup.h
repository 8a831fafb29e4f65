#pragma once

#include "Engine/Canvas/LayoutGroup.h"

namespace Palomir
{

using Engine::GridLayoutGroup;
using Engine::HorizontalOrVerticalLayoutGroup;

/// When a layout group lays its children out again.
enum class LayoutGroupSetDirtyMode : std::int32_t
{
    Default = 0,      ///< Also each time it is enabled.
    SkipOnEnable = 1, ///< Not on being enabled: a window shown again keeps its layout until something changes.
};

/// What the windows' layout groups add to the canvas's: their dirty mode. They arrange their children exactly as the
/// canvas's groups of the same kind with the same settings.
class PmrLayoutGroup : public virtual Object
{
    PMR_DESCRIBED;

public:
    LayoutGroupSetDirtyMode layoutGroupDirtyMode() const { return m_LayoutGroupDirtyMode; }
    /// A new mode marks the layout.
    void setLayoutGroupDirtyMode(LayoutGroupSetDirtyMode mode);

protected:
    bool SetsDirtyOnEnableIn(LayoutGroupSetDirtyMode mode) const { return mode == LayoutGroupSetDirtyMode::Default; }
    virtual void MarkDirty() = 0;

    LayoutGroupSetDirtyMode m_LayoutGroupDirtyMode = LayoutGroupSetDirtyMode::SkipOnEnable;
};

class PmrHorizontalOrVerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup, public PmrLayoutGroup
{
    PMR_DESCRIBED;

protected:
    explicit PmrHorizontalOrVerticalLayoutGroup(bool isVertical) : HorizontalOrVerticalLayoutGroup(isVertical) {}

    bool SetsDirtyOnEnable() const override { return SetsDirtyOnEnableIn(m_LayoutGroupDirtyMode); }
    void MarkDirty() override { SetDirty(); }
};

/// Lays its children out along x.
class PmrHorizontalLayoutGroup : public PmrHorizontalOrVerticalLayoutGroup
{
    PMR_DESCRIBED;

public:
    PmrHorizontalLayoutGroup() : PmrHorizontalOrVerticalLayoutGroup(false) {}
};

/// Lays its children out along y, from the top.
class PmrVerticalLayoutGroup : public PmrHorizontalOrVerticalLayoutGroup
{
    PMR_DESCRIBED;

public:
    PmrVerticalLayoutGroup() : PmrHorizontalOrVerticalLayoutGroup(true) {}
};

class PmrGridLayoutGroup : public GridLayoutGroup, public PmrLayoutGroup
{
    PMR_DESCRIBED;

protected:
    bool SetsDirtyOnEnable() const override { return SetsDirtyOnEnableIn(m_LayoutGroupDirtyMode); }
    void MarkDirty() override { SetDirty(); }
};

} // namespace Palomir
