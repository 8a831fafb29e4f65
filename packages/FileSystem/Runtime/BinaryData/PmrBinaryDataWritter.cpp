/*
 * Breaks typed values down into the few encodings of one in-memory buffer. Writes reach it through
 * content(), which refuses them once Close has dropped the buffer. Since no types are stored, the
 * sequence of fields here must match the reader's exactly.
 */
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataWritter.h"

#include "Base/Errors.h"

namespace Palomir
{

// Close is virtual, so disposing of a file writer writes its file.
void PmrBinaryDataWritter::Dispose()
{
    Close();
}

void PmrBinaryDataWritter::Write(std::optional<std::string_view> text)
{
    content().WriteString(text.value_or(""));
}

void PmrBinaryDataWritter::Close()
{
    m_ContentBinaryWritter.reset();
}

void PmrBinaryDataWritter::WriteSize(size_t size)
{
    content().WriteSize(size);
}

void PmrBinaryDataWritter::Write(int value)
{
    // The cast keeps the bits: 0 to 127 take one byte, while every negative value takes five.
    content().WriteUint(static_cast<std::uint32_t>(value));
}

void PmrBinaryDataWritter::Write(bool value)
{
    content().WriteByte(value ? 1 : 0);
}

void PmrBinaryDataWritter::Write(std::int16_t value)
{
    content().WriteShort(value);
}

void PmrBinaryDataWritter::Write(float value)
{
    content().WriteFloat(value);
}

void PmrBinaryDataWritter::Write(std::uint8_t value)
{
    content().WriteByte(value);
}

void PmrBinaryDataWritter::Write(const Vector2& value)
{
    WriteFloats({value.x, value.y});
}

void PmrBinaryDataWritter::Write(const Vector3& value)
{
    WriteFloats({value.x, value.y, value.z});
}

void PmrBinaryDataWritter::Write(const Vector4& value)
{
    WriteFloats({value.x, value.y, value.z, value.w});
}

void PmrBinaryDataWritter::Write(const Quaternion& value)
{
    WriteFloats({value.x, value.y, value.z, value.w});
}

void PmrBinaryDataWritter::Write(const Color& value)
{
    WriteFloats({value.r, value.g, value.b, value.a});
}

void PmrBinaryDataWritter::Write(const PmrPos2D& value)
{
    Write(value.x);
    Write(value.y);
}

void PmrBinaryDataWritter::Write(const PmrTilePos2D& value)
{
    Write(value.x);
    Write(value.y);
}

void PmrBinaryDataWritter::Write(const AnimationCurve& curve)
{
    WriteSize(curve.keys().size());
    // The zero size is the whole record here, because the reader stops at it without asking for
    // wrap modes.
    if (curve.keys().empty())
    {
        return;
    }
    Write(curve.preWrapMode);
    Write(curve.postWrapMode);
    for (const Keyframe& key : curve.keys())
    {
        // ReadStoredCurve takes the fields in this order. Another field would need a change there
        // too, and another float also one in k_FloatsPerCurveKey, which the size check uses.
        WriteFloats({key.time, key.value, key.inTangent, key.outTangent, key.inWeight, key.outWeight});
        Write(key.weightedMode);
    }
}

CompactByteBuffer& PmrBinaryDataWritter::content()
{
    if (!m_ContentBinaryWritter)
    {
        throw InvalidOperationError("The data writer has been closed.");
    }
    return *m_ContentBinaryWritter;
}

void PmrBinaryDataWritter::WriteFloats(std::initializer_list<float> values)
{
    for (const float value : values)
    {
        Write(value);
    }
}

} // namespace Palomir
