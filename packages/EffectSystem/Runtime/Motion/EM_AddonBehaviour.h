#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Behaviour.h"

#include <string_view>

namespace Palomir::EffectSystem
{

/// What an effect's add-ons are bound to: the hard points of the unit that plays the effect and its main renderer.
class IAddonEnableData : public virtual Object
{
public:
    /// The node of that name; `findAll` searches inactive nodes too, `logError` logs a miss.
    virtual bool GetHardPoint(std::string_view name, Ref<Transform>& node, bool findAll, bool logError) = 0;
    virtual Ref<Renderer> targetMainRenderer() const = 0;
};

/// The side of an add-on that the template's effect component binds and unbinds.
class EM_AddonBinder : public virtual Object
{
public:
    virtual void EnableAddon(const Ref<IAddonEnableData>& bindData) = 0;
    virtual void DisableAddon() = 0;
};

/// The base of the add-on components of effect templates, bound to the playing unit when the effect arrives and
/// unbound when its template goes back to the pool.
class EM_AddonBehaviour : public Behaviour, public EM_AddonBinder
{
    PMR_DESCRIBED;
};

} // namespace Palomir::EffectSystem
