#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Objects/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

class UITransitionRunner;

/// Which runner plays a transition, and so what it animates.
enum class TransitionType : std::int32_t
{
    None = 0,
    GridLayoutGroupCellSize = 1,
    VerticalLayoutGroupSpace = 2,
    ChildrenFader = 3,
    HorizontalLayoutGroupSpace = 4,
    ChildrenLocalScaler = 5,
    FadeAndTranslation = 6,
    VerticalLayoutGroupUDLR = 7,
    ChildrenAnchoredPosition = 8,
};

enum class UITransitionPlayMode : std::int32_t
{
    Foward = 0,
    Backward = 1,
};

/// When a transition moves.
enum class UpdateTiming : std::int32_t
{
    FromConfig = 0, ///< As the config prefers.
    Update = 1,     ///< Every frame.
    LateUpdate = 2, ///< Late in every frame.
};

enum class ForceUpdateOnEnableMode : std::int32_t
{
    No = 0,
    Yes = 1, ///< The start state is applied as soon as a play starts.
};

/// The settings of a transition that designers author: its type and what it prefers when the playing behaviour does
/// not say.
class UITransitionConfig : public Asset
{
    PMR_DESCRIBED;

public:
    /// A new runner of the config's type, or none for a type without one.
    virtual Ref<UITransitionRunner> CreateRunner() const = 0;

    TransitionType transitionType = TransitionType::None;
    ForceUpdateOnEnableMode forceUpdateOnEnable = ForceUpdateOnEnableMode::No;
    float preferDuration = 1.0f; ///< Seconds.
    UpdateTiming preferUpdateTiming = UpdateTiming::Update;
    std::string desc; ///< A note for designers.
};

/// A transition driven by curves over the normalised time 0 to 1. Which curves a type reads is given by its runner; the
/// config must hold at least those.
class UICurveTransitionConfig : public UITransitionConfig
{
    PMR_DESCRIBED;

public:
    Ref<UITransitionRunner> CreateRunner() const override;

    /// The curve at that index; raises `RangeError` when the config holds fewer.
    const AnimationCurve& Curve(int index) const;

    std::vector<AnimationCurve> animationCurves;
    int direction = 0; ///< A factor on the slide of the up-down-left-right type.
    bool enableHorizontal = false;
    bool enableVertical = false;
};

/// The curves of the up-down-left-right type, which slides the first child of every row in from `offset` units away.
class UICurveTransitionConfig_UDLR : public UICurveTransitionConfig
{
    PMR_DESCRIBED;

public:
    int LRorUD = -1;       ///< 0 or less slides along x, else along y.
    float offset = 250.0f; ///< Units of layout.
};

} // namespace Palomir
