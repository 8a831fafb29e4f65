#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Scenes/Component.h"

namespace Palomir
{

class PmrButton;

/// Grey-look and click shortcuts for controls.
class UIExtensions
{
public:
    /// Removes the listeners that code added to the click event, then adds the callback.
    static void SetOnClick(const Ref<Button>& button, Action<> callback);
    /// With a `PmrItemGray` on the button's object: switches the grey look and, with `isEnable`, makes the button
    /// interactable exactly when it is not grey.
    static void SetGray(const Ref<Button>& button, bool isGray, bool isEnable);
    /// As above; switching `PmrButton` off resets it.
    static void SetGray(const Ref<PmrButton>& button, bool isGray, bool isEnable);
    /// Switches the grey look when the component's object carries a `PmrItemGray`.
    static void SetGray(const Ref<Component>& component, bool isGray);
};

} // namespace Palomir
