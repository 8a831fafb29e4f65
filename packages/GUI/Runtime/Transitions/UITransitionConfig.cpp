/*
 * Registers the transition enums and config classes with the reflection system, and turns a config
 * into the runner that plays it. `CreateRunner` picks the runner class by the config's transition
 * type and stamps that type on the result, which is what the shared runner pool later matches on.
 * While a play runs, the runners read their curves back through `Curve`, which checks the index
 * first.
 */
#include "GUI/Runtime/Transitions/UITransitionConfig.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/Transitions/UITransitionRunner.h"

#include <string>

namespace Palomir
{

PMR_REFLECT_ENUM(TransitionType, None, GridLayoutGroupCellSize, VerticalLayoutGroupSpace, ChildrenFader,
                 HorizontalLayoutGroupSpace, ChildrenLocalScaler, FadeAndTranslation, VerticalLayoutGroupUDLR,
                 ChildrenAnchoredPosition);
PMR_REFLECT_ENUM(UITransitionPlayMode, Foward, Backward);
PMR_REFLECT_ENUM(UpdateTiming, FromConfig, Update, LateUpdate);
PMR_REFLECT_ENUM(ForceUpdateOnEnableMode, No, Yes);

PMR_REFLECT(UITransitionConfig, Asset)
{
    PMR_FIELD(transitionType);
    PMR_FIELD(forceUpdateOnEnable);
    PMR_FIELD(preferDuration);
    PMR_FIELD(preferUpdateTiming);
    PMR_FIELD(desc);
}

PMR_REFLECT(UICurveTransitionConfig, UITransitionConfig)
{
    PMR_FIELD(animationCurves);
    PMR_FIELD(direction);
    PMR_FIELD(enableHorizontal);
    PMR_FIELD(enableVertical);
}

PMR_REFLECT(UICurveTransitionConfig_UDLR, UICurveTransitionConfig)
{
    PMR_FIELD(LRorUD);
    PMR_FIELD(offset);
}

namespace
{

Ref<UITransitionRunner> NewRunner(TransitionType type)
{
    switch (type)
    {
    case TransitionType::GridLayoutGroupCellSize:
        return New<UICurveTransitionGridLayoutGroupRunner>();
    case TransitionType::VerticalLayoutGroupSpace:
        return New<UICurveVerticalLayoutGroupSpaceRunner>();
    case TransitionType::ChildrenFader:
        return New<UICurveChildrenFader>();
    case TransitionType::HorizontalLayoutGroupSpace:
        return New<UICurveHorizontalLayoutGroupSpaceRunner>();
    case TransitionType::ChildrenLocalScaler:
        return New<UICurveChildrenScaler>();
    case TransitionType::FadeAndTranslation:
        return New<UICurveFadeAndTranslation>();
    case TransitionType::VerticalLayoutGroupUDLR:
        return New<UICurveVerticalLayoutGroupUDLRRunner>();
    case TransitionType::ChildrenAnchoredPosition:
        return New<UICurveChildrenAnchoredPosition>();
    // `None` and values outside the enum end here; the null passes through `CreateRunner` to
    // whoever asked for a runner, so callers must check for it.
    default:
        return nullptr;
    }
}

} // namespace

Ref<UITransitionRunner> UICurveTransitionConfig::CreateRunner() const
{
    Ref<UITransitionRunner> runner = NewRunner(transitionType);
    if (runner)
    {
        // `NewRunner` leaves the type at its default, `None`. Without this stamp a recycled runner
        // would sit in the pool under `None` and not be found again for its real type.
        runner->transitionType = transitionType;
    }
    return runner;
}

const AnimationCurve& UICurveTransitionConfig::Curve(int index) const
{
    // With two curves, indices 0 and 1 pass while -1 and 2 throw. The negative check must come
    // before the cast below, which would wrap -1 to a huge index.
    if (index < 0 || index >= std::ssize(animationCurves))
    {
        throw RangeError("the transition config " + name() + " has " + std::to_string(animationCurves.size()) +
                         " curves, and curve " + std::to_string(index) + " is read");
    }
    return animationCurves[static_cast<std::size_t>(index)];
}

} // namespace Palomir
