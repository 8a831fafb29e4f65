/*
 * Converts between the binary grass trunk file and trunk records in memory. Reading takes each
 * trunk's header, sizes the arrays from its child count, then turns every child's position, scale
 * and angles into a finished matrix, so drawing needs no trigonometry. Writing goes the other way
 * from the editor's records, checking counts and types before the first byte. The two directions
 * share no layout description, so a change to field order or size must be made in both and in the
 * size constants.
 */
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Terrain::VegetationSystem
{

PMR_REFLECT(VegetationLODSettings)
{
    PMR_FIELD(instanceMesh);
    PMR_FIELD(instanceMaterial);
}

PMR_REFLECT(VegetationSettings)
{
    PMR_FIELD(lodSettings);
}

namespace
{

using Palomir::SceneSystem::TerrainSupport::BoundingSphereData;
using Palomir::SceneSystem::TerrainSupport::BoundingSphereTransform;

constexpr std::string_view k_EndOfData = "Unable to read beyond the end of the data";

/// Sines and cosines of the whole degrees; the file stores no other angles.
struct DegreeTable
{
    DegreeTable()
    {
        for (int degree = 0; degree < 360; ++degree)
        {
            const float radians = static_cast<float>(degree) * Maths::Deg2Rad;
            sin[static_cast<size_t>(degree)] = Elementary::Sin(radians);
            cos[static_cast<size_t>(degree)] = Elementary::Cos(radians);
        }
    }

    // The remainder keeps the sign of its left operand, so 360 is added before the second one: -90
    // gives 270, and 725 gives 5.
    static size_t Index(int degrees) { return static_cast<size_t>(((degrees % 360) + 360) % 360); }

    std::array<float, 360> sin{};
    std::array<float, 360> cos{};
};

// Built on the first call and shared from then on by file reading and `ToMatrix4X4`.
const DegreeTable& Degrees()
{
    static const DegreeTable table;
    return table;
}

/// Scales, then rotates about z, x and y in that order, then translates.
Matrix4x4 Compose(const DegreeTable& table, Vector3 position, Vector3 scale, int degreesX, int degreesY, int degreesZ)
{
    const size_t x = DegreeTable::Index(degreesX);
    const size_t y = DegreeTable::Index(degreesY);
    const size_t z = DegreeTable::Index(degreesZ);
    const float sx = table.sin[x], cx = table.cos[x];
    const float sy = table.sin[y], cy = table.cos[y];
    const float sz = table.sin[z], cz = table.cos[z];
    // The bottom row is not assigned below and keeps what the default constructor puts there.
    Matrix4x4 matrix;
    // Each column takes one axis's scale, which is what applies the scale before the rotation.
    // With y at 90 degrees, x and z at 0 and a scale of 2, this column becomes about (0, 0, -2):
    // the local x axis points along negative z.
    matrix.m00 = (cy * cz + sy * sx * sz) * scale.x;
    matrix.m10 = (cx * sz) * scale.x;
    matrix.m20 = (cy * sx * sz - sy * cz) * scale.x;
    matrix.m01 = (sy * sx * cz - cy * sz) * scale.y;
    matrix.m11 = (cx * cz) * scale.y;
    matrix.m21 = (sy * sz + cy * sx * cz) * scale.y;
    matrix.m02 = (sy * cx) * scale.z;
    matrix.m12 = -sx * scale.z;
    matrix.m22 = (cy * cx) * scale.z;
    matrix.m03 = position.x;
    matrix.m13 = position.y;
    matrix.m23 = position.z;
    return matrix;
}

// Copies the bytes because fields in the packed records need not be aligned, then moves the
// caller's pointer on. Nothing is bounds-checked here: the caller must hold a span that covers the
// value.
template <class T>
T Take(const std::uint8_t*& bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    bytes += sizeof(T);
    return value;
}

Vector3 TakeVector(const std::uint8_t*& bytes)
{
    const float x = Take<float>(bytes);
    const float y = Take<float>(bytes);
    const float z = Take<float>(bytes);
    return {x, y, z};
}

// Counts are stored as uint16; without this check 65536 would be written as 0 and the reader would
// lose its place.
void CheckCount(size_t count, std::string_view what)
{
    if (count > GrassTrunkData::k_MaxCount)
    {
        throw OverflowError(
            Format("A grass trunk file holds at most {0} {1}, not {2}", GrassTrunkData::k_MaxCount, what, count));
    }
}

void CheckChildren(const BoundingSphereData& data)
{
    CheckCount(data.children.size(), "children in a trunk");
    for (const BoundingSphereTransform& child : data.children)
    {
        const int type = child.lodGroupInfo.index;
        if (type < 0 || type > GrassTrunkData::k_MaxType)
        {
            throw OverflowError(Format("A grass type is a byte, not {0}", type));
        }
    }
}

void WriteVector(BinaryWriter& writer, Vector3 vector)
{
    writer.Write<float>(vector.x);
    writer.Write<float>(vector.y);
    writer.Write<float>(vector.z);
}

} // namespace

GrassTrunkDataArray GrassTrunkData::Read(BinaryReader& reader)
{
    const auto count = reader.Read<std::uint16_t>();
    // Only a lower bound, since the child counts are not known yet: 10 trunks need at least 180
    // bytes. Each trunk checks its own children later.
    if (count * k_TrunkHeaderSize > reader.remaining())
    {
        reader.Fail(k_EndOfData);
    }
    auto trunks = std::make_shared<std::vector<Ref<GrassTrunkData>>>();
    trunks->reserve(count);
    for (int i = 0; i < count; ++i)
    {
        trunks->push_back(New<GrassTrunkData>());
        trunks->back()->Read_Impl(reader);
    }
    return trunks;
}

void GrassTrunkData::Read_Impl(BinaryReader& reader)
{
    // The 18 bytes are the centre (12), the radius (4) and the child count (2), taken in exactly
    // that order.
    const std::uint8_t* head = reader.ReadSpan(k_TrunkHeaderSize).data();
    centerPos = TakeVector(head);
    m_BoundingSphereRadius = Take<float>(head);
    const auto count = Take<std::uint16_t>(head);
    // Checked before the arrays grow, so a damaged count cannot cause a large allocation; 2
    // children need 62 bytes.
    if (count * k_ChildSize > reader.remaining())
    {
        reader.Fail(k_EndOfData);
    }
    // Must come before the loop, which writes by index and relies on both arrays having at least
    // `count` entries.
    SetChildCount(count);
    const std::uint8_t* bytes = reader.ReadSpan(count * k_ChildSize).data();
    const DegreeTable& table = Degrees();
    for (size_t i = 0; i < count; ++i)
    {
        // The calls below follow the file order, 12 + 12 + 6 + 1 = 31 bytes a child; swapping two
        // of them would misread every later field.
        const Vector3 position = TakeVector(bytes);
        const Vector3 scale = TakeVector(bytes);
        const auto x = Take<std::int16_t>(bytes);
        const auto y = Take<std::int16_t>(bytes);
        const auto z = Take<std::int16_t>(bytes);
        m_GrassMatrix[i] = Compose(table, position, scale, x, y, z);
        m_GrassType[i] = Take<std::uint8_t>(bytes);
    }
}

void GrassTrunkData::Write(BinaryWriter& writer, const std::vector<BoundingSphereData>& data)
{
    CheckCount(data.size(), "trunks");
    // A separate pass over all trunks, so that a bad type in the last one is found before the
    // first is written.
    for (const BoundingSphereData& record : data)
    {
        CheckChildren(record);
    }
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(data.size()));
    for (const BoundingSphereData& record : data)
    {
        Write(writer, record);
    }
}

void GrassTrunkData::Write(BinaryWriter& writer, const BoundingSphereData& data)
{
    // Repeated here because this overload can also be called on its own, and a failure must not
    // leave half a trunk in the output.
    CheckChildren(data);
    WriteVector(writer, data.bounds.center);
    writer.Write<float>(data.radius());
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(data.children.size()));
    for (const BoundingSphereTransform& child : data.children)
    {
        Write(writer, child);
    }
}

void GrassTrunkData::Write(BinaryWriter& writer, const BoundingSphereTransform& child)
{
    const int type = child.lodGroupInfo.index;
    if (type < 0 || type > k_MaxType)
    {
        throw OverflowError(Format("A grass type is a byte, not {0}", type));
    }
    WriteVector(writer, child.pos);
    WriteVector(writer, child.scale);
    const Vector3 degrees = child.rot.eulerAngles();
    // The casts drop the fraction, so 12.7 degrees is stored as 12 and a rotation read back can
    // differ from the editor's by almost a degree on each angle.
    writer.Write<std::int16_t>(static_cast<std::int16_t>(degrees.x));
    writer.Write<std::int16_t>(static_cast<std::int16_t>(degrees.y));
    writer.Write<std::int16_t>(static_cast<std::int16_t>(degrees.z));
    writer.Write<std::uint8_t>(static_cast<std::uint8_t>(type));
}

void GrassTrunkData::SetChildCount(int count)
{
    childCount = count;
    // A negative count is kept in `childCount` but sizes the arrays as 0.
    const auto size = static_cast<size_t>(std::max(count, 0));
    // With room for 100, a count of 40 keeps the array and leaves old values in entries 40 to 99,
    // so loops must stop at `childCount`, not at the array's size.
    if (m_GrassType.size() < size)
    {
        m_GrassType = std::vector<std::uint8_t>(size);
    }
    if (m_GrassMatrix.size() < size)
    {
        m_GrassMatrix = std::vector<Matrix4x4>(size);
    }
}

// Uses the same table and rotation order as the file reader, so equal input gives an equal matrix;
// the vegetation type plays no part.
Matrix4x4 GrassTrunkData::ToMatrix4X4(const VegetationTransfrom& vTransform)
{
    return Compose(Degrees(), {vTransform.x, vTransform.y, vTransform.z},
                   {vTransform.scale, vTransform.scale, vTransform.scale}, vTransform.rotationX, vTransform.rotationY,
                   vTransform.rotationZ);
}

// Keeping the arrays lets the next `SetChildCount` reuse them. The owner and `distance2Camera`
// also keep their old values, so set them again before relying on them.
void GrassTrunkData::OnRecycle()
{
    isVisible = false;
    currentDistanceIndex = 0;
    m_BoundingSphereRadius = 0.0f;
    m_HasInitialized = false;
    childCount = 0;
}

} // namespace Terrain::VegetationSystem
