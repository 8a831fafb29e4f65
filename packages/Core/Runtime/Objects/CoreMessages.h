#pragma once

#include <string>

namespace Palomir
{

/// A message that says nothing but that it was sent.
struct PmrEmptyMessage
{
};

/// A message that tells how many steps are done.
struct PmrProgressMessage
{
    int progressCount = 0;
};

/// A message that carries a text.
struct PmrStringMessage
{
    std::string stringMessage;
};

} // namespace Palomir
