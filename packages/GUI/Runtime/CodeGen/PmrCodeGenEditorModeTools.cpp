/*
 * Stores the code generation hooks in one shared Hooks object and hands each out by reference, so
 * a delegate assigned through an accessor is what every later caller gets.
 */
#include "GUI/Runtime/CodeGen/PmrCodeGenEditorModeTools.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir
{

namespace
{

struct Hooks
{
    PmrCodeGenEditorModeTools::CreateWindowConfigFunc createWindowConfig;
    PmrCodeGenEditorModeTools::SaveWindowConfigAction saveWindowConfig;
    PmrCodeGenEditorModeTools::GetWidgetTypeFunc getWidgetType;
};

Hooks& s_Hooks()
{
    return Immortal<Hooks, PmrCodeGenEditorModeTools>();
}

} // namespace

// Nothing here fills the hook, so a caller must expect it to be empty until the tools install one.
PmrCodeGenEditorModeTools::CreateWindowConfigFunc& PmrCodeGenEditorModeTools::createWindowConfig()
{
    return s_Hooks().createWindowConfig;
}

PmrCodeGenEditorModeTools::SaveWindowConfigAction& PmrCodeGenEditorModeTools::saveWindowConfig()
{
    return s_Hooks().saveWindowConfig;
}

PmrCodeGenEditorModeTools::GetWidgetTypeFunc& PmrCodeGenEditorModeTools::getWidgetType()
{
    return s_Hooks().getWidgetType;
}

} // namespace Palomir
