#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/UI/IPmrWindowConfig.h"
#include "GUI/Runtime/CodeGen/PmrWidgetCodeGenAsset.h"

namespace Palomir
{

/// The hooks through which the authoring tools generate widget code. The tools install them and call them; the
/// framework only keeps them, and each starts empty.
class PmrCodeGenEditorModeTools
{
public:
    using CreateWindowConfigFunc = Func<Ref<IPmrWindowConfig>(Ref<PmrWidgetCodeGenAsset>)>;
    using SaveWindowConfigAction = Action<Ref<PmrWidgetCodeGenAsset>>;
    using GetWidgetTypeFunc = Func<WidgetType(Ref<PmrWidgetCodeGenAsset>)>;

    static inline CreateWindowConfigFunc createWindowConfig;
    static inline SaveWindowConfigAction saveWindowConfig;
    static inline GetWidgetTypeFunc getWidgetType;
};

} // namespace Palomir
