#pragma once

#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector3.h"
#include "FileSystem/Runtime/VirtualData/PmrDataType.h"

#include <optional>

namespace Palomir
{

/// The stream forms of a virtual data file (docs/data-files.md). A count of 0 stands for "none" and gives an empty
/// list; a count that the bytes left cannot hold raises FormatError.
class PmrVirtualDataFileUtils
{
public:
    static int ReadArraySize(BinaryReader& stream);
    /// Raises OverflowError outside 0 to 65535.
    static void WriteArraySize(BinaryWriter& stream, int size);
    static PmrDataType ReadDataType(BinaryReader& stream);
    static void WriteDataType(BinaryWriter& stream, PmrDataType type);

    static Vector3 ReadVector3(BinaryReader& stream);
    static std::optional<AnimationCurve> ReadAnimationCurve(BinaryReader& stream);

    static std::vector<int> ReadIntData(BinaryReader& stream);
    static std::vector<float> ReadFloatData(BinaryReader& stream);
    static std::vector<std::int64_t> ReadLongData(BinaryReader& stream);
    static std::vector<std::string> ReadStringData(BinaryReader& stream);
    static std::vector<Vector3> ReadVector3Data(BinaryReader& stream);
    static std::vector<std::vector<int>> ReadIntListData(BinaryReader& stream);
    static std::vector<std::vector<float>> ReadFloatListData(BinaryReader& stream);
    static std::vector<std::vector<Vector3>> ReadVector3ListData(BinaryReader& stream);
};

/// The two texts at the start of an exported asset file.
struct PmrRuntimeAssetFileHeader
{
    std::string assetFileGuid;
    std::string assetFileHash;

    PmrRuntimeAssetFileHeader() = default;
    PmrRuntimeAssetFileHeader(std::string guid, std::string hash);
    explicit PmrRuntimeAssetFileHeader(BinaryReader& stream);

    void Write(BinaryWriter& stream) const;
};

} // namespace Palomir
