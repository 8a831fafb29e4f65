#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Errors.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

/// Runs a reader over hostile bytes, allowing only the errors that damaged map data may raise.
inline int ReadOrRefuse(FunctionRef<void()> read)
{
    EngineLog::setWritesToConsole(false);
    try
    {
        read();
    }
    catch (const FormatError&)
    {
        // Truncated, nested too deep, or a count that cannot be.
    }
    return 0;
}

} // namespace Palomir
