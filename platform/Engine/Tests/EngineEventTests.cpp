/*
 * Raises EngineEvents whose subscribers come from two sides: authored calls, kept as data that
 * names a target, a method and perhaps an argument, and listeners added in code with +=. Bell
 * appends to a string when it is rung, so the string shows who ran, in which order and with what.
 */
#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Instantiate.h"
#include "Engine/Scenes/SceneObject.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

struct Bell : Behaviour
{
    void Ring(int times) { rung += Format("{0} ", times); }

    EngineEvent<int> onPulled;
    std::string rung;
};

} // namespace

PMR_REFLECT(Bell, Behaviour)
{
    PMR_FIELD(onPulled);
    PMR_METHOD(Ring);
}

TEST(EngineEvent, ACloneKeepsTheAuthoredCallsAndPointsThemAtItself)
{
    const auto bell = SceneObject::Create()->AddComponent<Bell>();
    bell->onPulled += [&](int) { bell->rung += "listener"; };
    // The first call hands on the event's argument, the second has no target and is skipped, and
    // the third passes its stored 7. Raising with 1 thus gives 1 and 7, then the listener, which
    // the clone does not inherit.
    bell->onPulled.calls = {{bell, "Ring"}, {nullptr, "Ring"}, {bell, "Ring", "7"}};
    const auto clone = Instantiate(bell->sceneObject())->GetComponent<Bell>();

    bell->onPulled(1);
    clone->onPulled(2);

    EXPECT_EQ(bell->rung, "1 7 listener");
    EXPECT_EQ(clone->rung, "2 7 ");
}

TEST(EngineEvent, EachSideIsRaisedWithoutTheOther)
{
    const auto bell = SceneObject::Create()->AddComponent<Bell>();
    bell->onPulled(0);
    EXPECT_EQ(bell->rung, "");

    bell->onPulled += [&](int times) { bell->rung += Format("heard {0} ", times); };
    bell->onPulled(1);
    EXPECT_EQ(bell->rung, "heard 1 ");

    // Clear takes away the listener, so the ring of 2 comes from the authored call alone.
    bell->onPulled.Clear();
    bell->onPulled.calls = {{bell, "Ring"}};
    bell->onPulled(2);
    EXPECT_EQ(bell->rung, "heard 1 2 ");

    bell->onPulled.calls.clear();
    bell->onPulled(3);
    EXPECT_EQ(bell->rung, "heard 1 2 ");
}

TEST(EngineEvent, ACallThatMakesNoSenseRaises)
{
    const auto bell = SceneObject::Create()->AddComponent<Bell>();
    EXPECT_THROW((AuthoredCall{bell, "Crack"}.Invoke({})), InvalidOperationError);
    // Ring exists, but its int cannot be read from the word often.
    EXPECT_THROW((AuthoredCall{bell, "Ring", "often"}.Invoke({})), FormatError);
}

} // namespace Engine
