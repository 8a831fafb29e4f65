/*
 * Carries calls both ways between the C++ side and the Java activity. Execute and ExecuteAsync
 * call the activity's methods by name, while CallTools goes to a separate tool class. Answers come
 * back through JavaProxy, whose OnJavaCall checks the arguments before Proxy passes them to the
 * callback.
 */
#include "Framework/Runtime/SDK/ISDK_Android.h"

#include "Core/Runtime/Logging/PmrDebug.h"
#include "Framework/Runtime/SDK/SDKFactory.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"

namespace Palomir
{

ISDK_Android::JavaProxy::JavaProxy(Weak<ISDK_Android> bridge)
    : JavaInterfaceProxy("com.qv.AppProxy"), self(std::move(bridge))
{
    DefineMethod("Proxy", Bind(this, &JavaProxy::OnJavaCall));
}

Value ISDK_Android::JavaProxy::OnJavaCall(JavaArguments arguments) const
{
    if (arguments.size() != 2)
    {
        throw JavaError(className() + ".Proxy takes a name and a JSON text");
    }
    Proxy(arguments[0].ToString(), arguments[1].ToString());
    return {};
}

void ISDK_Android::JavaProxy::Proxy(const std::string& funcName, const std::string& jsonStr) const
{
    // The proxy holds the bridge weakly, because the Java side may keep the proxy for longer than
    // the bridge lives.
    if (self && self->callbackFunc)
    {
        self->callbackFunc(funcName, jsonStr);
        return;
    }
    PmrDebug::LogError(GameLauncherLanguageHelper::Get(GameLauncherLanguageHelper::k_SdkCallbackUnreceived));
}

ISDK_Android::ISDK_Android()
    : toolClass(JavaClass::Open(k_ToolClass)),
      gameActivity(
          JavaClass::Open(JavaClass::k_PlayerClass)->GetField(JavaClass::k_ActivityField).Get<Ref<JavaObject>>()),
      sdkProxy(New<JavaProxy>(this))
{
    // Comes last, since the activity and the proxy must both exist. Calls that arrive before
    // SetCallback are logged as errors and not kept for later.
    gameActivity->Call("SetProxy", sdkProxy);
}

std::string ISDK_Android::Execute(const std::string& name, const std::string& jsonData)
{
    return gameActivity->Call<std::string>(name, jsonData);
}

void ISDK_Android::ExecuteAsync(const std::string& name, const std::string& jsonData)
{
    gameActivity->Call(name, jsonData);
}

bool ISDK_Android::IsInitSuccess()
{
    // Only the exact text "true" counts; any other answer means not ready.
    return Execute("CheckIsInitSuccess", "") == "true";
}

std::string ISDK_Android::GetEntryURLAppendText()
{
    if (GetCurrSDKName() == "SDKAndroid_Zelqa")
    {
        // Asks the factory's current bridge, which need not be this object. A package id of 12
        // gives "channelid=12" before the SDK's name.
        return "channelid=" + SDKFactory::SDKInstance()->Execute("GetPkgID", "") + "&sdk_name=zelqa";
    }
    return ISDK_Base::GetEntryURLAppendText();
}

void ISDK_Android::HideSplash()
{
    ExecuteAsync("HideSplash", "");
}

std::string ISDK_Android::GetCurrSDKName() const
{
    return CallTools("GetCurrentPlatformName", "");
}

std::string ISDK_Android::CallTools(const std::string& name, const std::string& value) const
{
    return toolClass->Call<std::string>("Invoke", name, value);
}

} // namespace Palomir
