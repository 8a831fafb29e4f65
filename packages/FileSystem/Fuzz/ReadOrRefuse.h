#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Errors.h"
#include "Base/Objects/Object.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

/// Runs a reader over hostile bytes, allowing only the errors that damaged data may raise.
inline int ReadOrRefuse(FunctionRef<void()> read)
{
    EngineLog::setWritesToConsole(false);
    try
    {
        read();
    }
    catch (const FormatError&)
    {
        // Truncated, or a count that cannot be.
    }
    catch (const ArgumentError&)
    {
        // An index outside its table, or a key that is listed twice.
    }
    return 0;
}

} // namespace Palomir
