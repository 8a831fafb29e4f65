#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/UI/IPmrWindowConfig.h"
#include "GUI/Runtime/CodeGen/PmrWidgetCodeGenAsset.h"

namespace Palomir
{

/// The hooks through which the authoring tools generate widget code. The tools install them and call them; the
/// framework only keeps them, and each starts empty. They are made on first use and never destroyed, so a hook that
/// holds objects lets go of none of them at exit.
class PmrCodeGenEditorModeTools
{
public:
    using CreateWindowConfigFunc = Func<Ref<IPmrWindowConfig>(Ref<PmrWidgetCodeGenAsset>)>;
    using SaveWindowConfigAction = Action<Ref<PmrWidgetCodeGenAsset>>;
    using GetWidgetTypeFunc = Func<WidgetType(Ref<PmrWidgetCodeGenAsset>)>;

    static CreateWindowConfigFunc& createWindowConfig();
    static SaveWindowConfigAction& saveWindowConfig();
    static GetWidgetTypeFunc& getWidgetType();
};

} // namespace Palomir
