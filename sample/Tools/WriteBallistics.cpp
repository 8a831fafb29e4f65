// Stands in for the authoring tool that exports a ballistics config.
#include "Base/IO/BinaryWriter.h"
#include "Base/IO/Stream.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace Palomir;
using namespace Palomir::EffectSystem;

// Builds one config in memory and then writes it out in one go. The values are written one after
// another without names, so their order and widths are the format, and a reader has to take them
// in the same sequence.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "Usage: WriteBallistics <file>\n";
        return EXIT_FAILURE;
    }
    const auto path = New<EffectBallisticsPath>();
    // An arc that rises to 1 halfway and lands 4 along z.
    path->Points = {Vector3(0, 0, 0), Vector3(0, 1, 2), Vector3(0, 0, 4)};
    // One weight for each point, here three of 1.0; sizing by Points keeps the two lists equal in
    // length.
    path->Weights.assign(path->Points.size(), 1.0f);
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.WriteString("Arrow");
    writer.Write<std::int32_t>(1);
    path->Save(writer);
    writer.Write<float>(10.0f); // The longest and shortest flights, the trace fraction.
    writer.Write<float>(1.0f);
    writer.Write<float>(0.0f);
    writer.Write<std::uint8_t>(0);
    writer.Write<std::int32_t>(0);
    writer.WriteString("");
    const Bytes bytes = stream.TakeBytes();
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed, which becomes the exit code.
    return file ? EXIT_SUCCESS : EXIT_FAILURE;
}
