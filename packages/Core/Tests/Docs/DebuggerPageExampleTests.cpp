#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/ReflectionDebugger/Debugger.h"

#include <gmock/gmock.h>

namespace Palomir::DebuggerPage
{

/// A lamp of the game, reached by the console through its described static `Main`.
class Lantern : public virtual Object
{
public:
    static Ref<Lantern> Main()
    {
        Ref<Lantern>& main = Immortal<Ref<Lantern>, Lantern>();
        if (!main)
        {
            main = New<Lantern>();
        }
        return main;
    }

    int Brighten(int steps)
    {
        brightness += steps;
        return brightness;
    }

    int brightness = 2;
    std::string colour = "amber";
};

PMR_REFLECT(Lantern)
{
    PMR_FIELD(brightness);
    PMR_FIELD(colour);
    PMR_PROPERTY(Main);
    PMR_METHOD(Brighten);
}

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DebuggerPage, TheConsoleReadsSetsAndCallsALiveObject)
{
    // A console of the game: it makes a debugger, takes what it echoes and hands it lines.
    std::vector<std::string> echoed;
    const auto debugger = New<Debugger>();
    debugger->echoAction = [&echoed](std::string_view line) { echoed.emplace_back(line); };
    debugger->RegisterCommands();

    debugger->Parse("set lamp Palomir.DebuggerPage.Lantern Main"); // a variable over a static member
    debugger->Parse("setv lamp.colour green");                     // writes the live object
    debugger->Parse("lamp.colour");                                // prints a member
    debugger->Parse("invoke lamp Brighten 3");                     // calls a method, keeps its result
    debugger->Parse("lamp.wick");                                  // names nothing

    EXPECT_EQ(Lantern::Main()->colour, "green");
    EXPECT_EQ(Lantern::Main()->brightness, 5);
    EXPECT_THAT(echoed,
                ElementsAre("set lamp Palomir.DebuggerPage.Lantern Main", "setv lamp.colour green", "lamp.colour",
                            HasSubstr("colour: {value: \"green\", path: "), "invoke lamp Brighten 3",
                            "\t<TEMP_RET_VAL>: {value: 5, path: , }\n", "lamp.wick", "unable to find lamp.wick"));
}

} // namespace
} // namespace Palomir::DebuggerPage
