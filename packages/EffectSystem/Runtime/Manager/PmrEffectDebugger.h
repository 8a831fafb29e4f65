#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir::EffectSystem
{

class EffectObject;

/// A debug switch that hides effect templates by moving their renderers to an invisible layer, and puts them back on
/// their effects' render layers when it is turned off. Templates are hidden as the game hands them to `ApplyDebug`,
/// once their effect has set them up; turning the switch on hides nothing by itself.
class PmrEffectDebugger
{
public:
    static bool hideEffect();
    /// Only stores the value outside play or without an installed manager. Turning it off in play restores the
    /// templates of the recorded effects that are still live and forgets every record.
    static void setHideEffect(bool hide);
    static int invisibleLayer();
    static void setInvisibleLayer(int layer);
    /// While the switch is on, moves every renderer under the template to the invisible layer and records it under the
    /// effect's handle.
    static void ApplyDebug(const Ref<EffectObject>& effectObject, const Ref<SceneObject>& effectAssetObject);
    /// How many templates are recorded as hidden.
    static int hiddenCount();
};

} // namespace Palomir::EffectSystem
