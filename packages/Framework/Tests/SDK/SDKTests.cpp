/*
 * Runs the Android SDK bridge against scripted Java objects. Creating the SDK through SDKFactory
 * hands a proxy to the activity's SetProxy; the fixture keeps it, so a test can call back as Java
 * would, while Answer scripts the replies for the other direction.
 */
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Engine/Application/Application.h"
#include "Framework/Runtime/SDK/ISDK_Android.h"
#include "Framework/Runtime/SDK/SDKFactory.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

struct AndroidBridge : testing::Test
{
    AndroidBridge()
    {
        PmrAppConfig::setGlobal(PmrAppConfig::Load("", ':'));
        JavaClass::Register(JavaClass::k_PlayerClass)->DefineField(JavaClass::k_ActivityField, activity);
        activity->DefineMethod("SetProxy", [this](JavaArguments arguments) {
            proxy = arguments[0].Get<Ref<JavaObject>>();
            return Value();
        });
    }

    // Defining a method again replaces its answer, which lets a test change the reply midway. The
    // text is captured by value because the method outlives this call.
    static void Answer(JavaObject& object, const std::string& method, std::string text)
    {
        object.DefineMethod(method, [text](JavaArguments) { return Value(text); });
    }

    Ref<JavaObject> activity = New<JavaObject>("Activity");
    Ref<JavaClass> tools = JavaClass::Register("com.qv.AndroidAPI");
    Ref<JavaObject> proxy;
};

TEST_F(AndroidBridge, TheChannelComesFromTheSdkOnlyOnceThereIsABridgeToTheRightOne)
{
    Answer(*tools, "Invoke", "SDKAndroid_Zelqa");
    Answer(*activity, "GetPkgID", "42");
    // Both answers are in place already, but until SDKInstance has made the bridge the default
    // channel is used.
    EXPECT_EQ(SDKFactory::GetEntryURLAppendText(), "channelid=1");

    SDKFactory::SDKInstance();
    EXPECT_EQ(SDKFactory::GetEntryURLAppendText(), "channelid=42&sdk_name=zelqa");
    Answer(*tools, "Invoke", "Another");
    EXPECT_EQ(SDKFactory::GetEntryURLAppendText(), "channelid=1");
}

TEST_F(AndroidBridge, IsReadyOnExactlyTrueAndPassesJavaErrorsOn)
{
    Answer(*activity, "CheckIsInitSuccess", "True");
    EXPECT_FALSE(SDKFactory::SDKInstance()->IsInitSuccess());
    Answer(*activity, "CheckIsInitSuccess", "true");
    EXPECT_TRUE(SDKFactory::SDKInstance()->IsInitSuccess());
    // The activity has no HideSplash method, so the Java error must surface here.
    EXPECT_THROW(SDKFactory::SDKInstance()->HideSplash(), JavaError);
}

TEST_F(AndroidBridge, ACallFromJavaReachesTheCallbackOrIsLogged)
{
    const TestSupport::LogCapture log;
    const Ref<ISDK> sdk = SDKFactory::SDKInstance();
    // No callback is set yet, so this call ends up as the one logged error.
    proxy->Call("Proxy", std::string("Lost"), std::string("{}"));

    std::string received;
    sdk->SetCallback([&](const std::string& name, const std::string& json) { received += name + json; });
    proxy->Call("Proxy", std::string("OnLogin"), std::string("{}"));

    EXPECT_EQ(received, "OnLogin{}");
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("底层回调错误")));
}

} // namespace

} // namespace Palomir
