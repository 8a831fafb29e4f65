/*
 * Checks calls in both directions between a host-defined class and a proxy, and the errors for
 * unknown names and mismatched result types.
 */
#include "Engine/Java/Java.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(JavaInterop, ACallReachesTheHostWhichCallsBackThroughAProxy)
{
    // Ask receives the proxy and "echo", calls Answer on the proxy, gets "echo" back and appends
    // the exclamation mark.
    JavaClass::Register("demo.Tools")->DefineMethod("Ask", [](JavaArguments arguments) -> Value {
        return arguments[0].Get<Ref<JavaObject>>()->Call<std::string>("Answer", arguments[1]) + "!";
    });
    const auto proxy = New<JavaInterfaceProxy>("demo.Listener");
    proxy->DefineMethod("Answer", [](JavaArguments arguments) { return arguments[0]; });

    EXPECT_EQ(JavaClass::Open("demo.Tools")->Call<std::string>("Ask", proxy, "echo"), "echo!");
}

TEST(JavaInterop, UnknownNamesAndWrongResultsRaise)
{
    const auto tools = JavaClass::Register("demo.Tools");
    tools->DefineMethod("Count", [](JavaArguments) -> Value { return 3; });

    EXPECT_THROW(JavaClass::Open("demo.Missing"), JavaError);
    EXPECT_THROW(tools->Call("Missing"), JavaError);
    EXPECT_THROW(tools->GetField("missing"), JavaError);
    // Count exists but answers the number 3, so only the conversion to text fails.
    EXPECT_THROW(tools->Call<std::string>("Count"), CastError);
}

} // namespace
} // namespace Engine
