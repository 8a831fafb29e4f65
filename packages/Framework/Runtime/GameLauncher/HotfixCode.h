#pragma once

#include "AssetPackage/Handles.h"

namespace Palomir
{

/// Brings downloaded code into the running client: the launcher does it for the updater, and that for the game.
class HotfixCode
{
public:
    /// Unscrambles the code file of a finished load, runs it as a code package and registers that with
    /// `PmrReflectionUtility`. It takes a handle, not bytes, so that only what a signed manifest vouches for is run.
    ///
    /// Raises `IOError` when the load has failed, `FormatError` when the file is no code package (or was scrambled
    /// with another seed), and `InvalidOperationError` when that package is loaded already.
    static void Load(const AssetHandle& codeFile);
};

} // namespace Palomir
