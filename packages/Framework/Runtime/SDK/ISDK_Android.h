#pragma once

#include "Engine/Java/Java.h"
#include "Framework/Runtime/SDK/ISDK.h"

namespace Palomir
{

/// The bridge to the application's Java code: a call's name is that of a method of the activity. Every call, and the
/// constructor, raises `JavaError` when the Java side fails or lacks what is asked for.
class ISDK_Android : public ISDK_Base
{
public:
    static constexpr const char* k_ToolClass = "com.qv.AndroidAPI";

    /// What the Java side calls back through.
    class JavaProxy final : public JavaInterfaceProxy
    {
    public:
        explicit JavaProxy(Weak<ISDK_Android> bridge);

        /// Calls the bridge's callback; without one it logs an error.
        void Proxy(const std::string& funcName, const std::string& jsonStr) const;

    private:
        Value OnJavaCall(JavaArguments arguments) const;

        Weak<ISDK_Android> self;
    };

    /// Hands the proxy to the activity.
    ISDK_Android();

    std::string Execute(const std::string& name, const std::string& jsonData) override;
    void ExecuteAsync(const std::string& name, const std::string& jsonData) override;
    void SetCallback(Callback callbackFunction) override { callbackFunc = std::move(callbackFunction); }
    bool IsInitSuccess() override;
    std::string GetEntryURLAppendText() override;
    void HideSplash() override;

    std::string GetCurrSDKName() const;
    /// Calls the tool class's "Invoke".
    std::string CallTools(const std::string& name, const std::string& value) const;

    /// For the game's own use.
    std::string packageName;
    std::string toolName;

private:
    Callback callbackFunc;
    Ref<JavaClass> toolClass;
    Ref<JavaObject> gameActivity;
    Ref<JavaProxy> sdkProxy;
};

} // namespace Palomir
