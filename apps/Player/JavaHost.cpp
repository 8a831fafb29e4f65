/*
 * Registers an activity object, reached through a static field of the player class, and a tool
 * class, so that calls from the engine's side find methods that answer at once.
 */
#include "Player/JavaHost.h"

#include "Framework/Runtime/SDK/ISDK_Android.h"

namespace Palomir::Player
{

void RegisterJavaHost()
{
    // Shared by the methods whose result is an empty Value.
    const auto doNothing = [](JavaArguments) { return Value(); };

    const auto activity = New<JavaObject>("com.palomir.player.Activity");
    activity->DefineMethod("SetProxy", doNothing);
    activity->DefineMethod("HideSplash", doNothing);
    // The answer is the text "true", not a boolean.
    activity->DefineMethod("CheckIsInitSuccess", [](JavaArguments) { return Value("true"); });
    JavaClass::Register(JavaClass::k_PlayerClass)->DefineField(JavaClass::k_ActivityField, activity);

    JavaClass::Register(ISDK_Android::k_ToolClass)->DefineMethod("Invoke", doNothing);
}

} // namespace Palomir::Player
