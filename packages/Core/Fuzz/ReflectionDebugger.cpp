#include "Base/IO/Bytes.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/ReflectionDebugger/Debugger.h"
#include "Core/Tests/ReflectionDebugger/DebuggerSample.h"

#include <cstdlib>

using namespace Palomir;

namespace
{

/// A console whose debugger has the sample tree in the variable 'o'.
struct Console
{
    Console()
    {
        debugger->echoAction = [this](std::string_view text) { echoed.emplace_back(text); };
        debugger->RegisterCommands();
        debugger->Parse("set o Palomir.DebuggerSample.Owner Instance");
    }

    Ref<Debugger> debugger = New<Debugger>();
    std::vector<std::string> echoed;
};

} // namespace

/// Feeds each line of the input to the debugger: every failure must come back as echoed text, and every line is echoed
/// first. The sample starts each input from its defaults.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Console console;
    DebuggerSample::Owner::Instance()->RestoreDefaults();
    for (const std::string& line : SplitLines(AsText({data, size})))
    {
        console.echoed.clear();
        console.debugger->Parse(line);
        if (console.echoed.empty() || console.echoed.front() != line)
        {
            std::abort();
        }
    }
    std::vector<std::string> args;
    Debugger::SplitStingCommand(AsText({data, size}), args);
    return 0;
}
