#pragma once

#include "Base/Json/Json.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Maths/PmrPos2D.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "FileSystem/Runtime/BinaryData/CompactByteBuffer.h"

#include <memory>
#include <optional>

namespace Palomir
{

/// Reads what a PmrBinaryDataWritter wrote. A value or a size that runs past the end raises FormatError; a value that
/// is read with the wrong operation goes unnoticed.
class PmrBinaryDataReader : public IDisposable
{
public:
    explicit PmrBinaryDataReader(Bytes bytes = {});

    /// A reader holds nothing but memory, so there is nothing to do unless a subclass adds something.
    void Dispose() override {}
    /// Every text passes through here. This reader finds it inline, and never gives none.
    virtual std::optional<std::string> ReadString();

    /// A count of items that follow, each of which takes at least `minItemSize` bytes.
    int ReadSize(size_t minItemSize = 1);
    /// The bytes not read yet, against which a count that was read in parts can be checked.
    size_t remaining() const { return m_BinaryReader.size(); }
    int ReadInt();
    bool ReadBool();
    std::int16_t ReadShort();
    float ReadFloat();
    std::uint8_t ReadByte();
    Vector2 ReadVector2();
    Vector3 ReadVector3();
    Vector4 ReadVector4();
    Quaternion ReadQuaternion();
    Color ReadColor();
    PmrPos2D ReadPmrPos2D();
    PmrTilePos2D ReadPmrTilePos();
    std::optional<AnimationCurve> ReadAnimationCurve();

    /// Never null. Map data is full of arrays with one value or none, so all readers share those.
    std::shared_ptr<const std::vector<int>> ReadIntArray();
    std::vector<std::optional<std::string>> ReadStringArray();
    std::vector<float> ReadFloatArray();
    std::vector<Vector3> ReadVector3Array();
    std::vector<Vector4> ReadVector4Array();
    std::vector<Color> ReadColorArray();
    std::vector<std::optional<AnimationCurve>> ReadAnimationCurveArray();

    /// A described value from its JSON text.
    template <class T>
    T ReadValue()
    {
        return Json::Read<T>(ReadString().value_or(""));
    }

protected:
    CompactByteBuffer m_BinaryReader;

private:
    template <class T>
    std::vector<T> ReadItems(int count, T (PmrBinaryDataReader::*readItem)());
};

} // namespace Palomir
