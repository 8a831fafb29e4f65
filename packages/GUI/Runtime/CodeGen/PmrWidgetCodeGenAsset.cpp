/*
 * Registers the widget kinds and the field-less code generator settings asset with reflection.
 */
#include "GUI/Runtime/CodeGen/PmrWidgetCodeGenAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(WidgetType, Widget, ItemSlot, Panel, Window);

PMR_REFLECT(PmrWidgetCodeGenAsset, SettingsAsset)
{
}

} // namespace Palomir
