#include "Base/IO/Bytes.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/ReflectionDebugger/Debugger.h"
#include "Core/Tests/ReflectionDebugger/DebuggerSample.h"

#include <cstdlib>

using namespace Palomir;

/// Feeds each line of the input to a debugger that has the sample tree in a variable: every failure must come back as
/// echoed text, and every line is echoed first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DebuggerSample::Owner::Instance()->RestoreDefaults();
    const Ref<Debugger> debugger = New<Debugger>();
    std::vector<std::string> echoed;
    debugger->echoAction = [&echoed](std::string_view text) { echoed.emplace_back(text); };
    debugger->RegisterCommands();
    debugger->Parse("set o Palomir.DebuggerSample.Owner Instance");
    for (const std::string& line : SplitLines(AsText({data, size})))
    {
        echoed.clear();
        debugger->Parse(line);
        if (echoed.empty() || echoed.front() != line)
        {
            std::abort();
        }
    }
    std::vector<std::string> args;
    Debugger::SplitStingCommand(AsText({data, size}), args);
    return 0;
}
