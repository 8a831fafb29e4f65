#pragma once

#include "Base/IO/Bytes.h"

#include <string>

namespace Engine::Detail
{

/// Checks that the bytes are a 64-bit shared object that lies whole within them (its segments, its section-header table
/// and its sections), and gives its SONAME. Raises `FormatError` otherwise. The system's loader maps segments without
/// looking, and dies of a bus error on a cut file.
std::string ReadSharedObjectName(ByteSpan bytes);

} // namespace Engine::Detail
