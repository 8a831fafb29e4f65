#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Palomir::Packer
{

/// Runs `palomir-pack` with the arguments that follow the program's name, and answers its exit code. Every failure is
/// written to `errors`.
int RunCommandLine(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors);

} // namespace Palomir::Packer
