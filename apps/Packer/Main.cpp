/*
 * Hands the arguments after the program's name to RunCommandLine.
 */
#include "Packer/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return Palomir::Packer::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
