/*
 * Checks that a reflected field is written under its own name, on its own line and indented by two
 * spaces.
 */
#include "Base/Reflection/Reflect.h"
#include "Network/Runtime/Messages/ProtoMessageUtils.h"

#include <gtest/gtest.h>

namespace Palomir
{

struct LoginMessage
{
    int playerId = 0;
};

PMR_REFLECT(LoginMessage)
{
    PMR_FIELD(playerId);
}

TEST(ProtoMessages, AreShownAsIndentedJson)
{
    EXPECT_EQ(ProtoMessageUtils::ToJson(LoginMessage{7}), "{\n  \"playerId\": 7\n}");
}

} // namespace Palomir
