// The Euler-angle matrices are among GLM's extensions.
#define GLM_ENABLE_EXPERIMENTAL

#include "BenchmarkSupport/Compare.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace Terrain::VegetationSystem
{

namespace
{

constexpr int k_TrunkCount = 400;
constexpr int k_ChildrenPerTrunk = 250; // 100,000 children in all.

/// A map's trunk file: trunks on a grid, each child at a random place, scale, whole-degree rotation and type.
Bytes TrunkFile()
{
    // The seed is fixed, so each benchmark that calls this gets the same bytes.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> offset(-8.0f, 8.0f);
    std::uniform_real_distribution<float> size(0.5f, 1.5f);
    std::uniform_int_distribution<int> degrees(-360, 360);
    std::uniform_int_distribution<int> type(0, 3);
    MemoryStream stream;
    BinaryWriter writer(stream);
    // The file opens with the trunk count in 16 bits, and the trunk records follow with no
    // padding. The whole comes to 2 + 400 * (18 + 250 * 31) = 3,107,202 bytes.
    writer.Write<std::uint16_t>(k_TrunkCount);
    for (int trunk = 0; trunk < k_TrunkCount; ++trunk)
    {
        // Twenty trunks to a row, 16 units apart: trunk 47 has column 7 and row 2, so it stands at
        // x 112, z 32.
        const float x = static_cast<float>(trunk % 20) * 16.0f;
        const float z = static_cast<float>(trunk / 20) * 16.0f;
        writer.Write<float>(x);
        writer.Write<float>(0.0f);
        writer.Write<float>(z);
        writer.Write<float>(12.0f);
        writer.Write<std::uint16_t>(k_ChildrenPerTrunk);
        for (int child = 0; child < k_ChildrenPerTrunk; ++child)
        {
            // Offsets reach 8 units, half the grid's spacing, so neighbouring trunks' children
            // meet but do not overlap. With y within 0.8, a child lies at most about 11.4 units
            // from its trunk, inside the radius of 12.
            writer.Write<float>(x + offset(random));
            writer.Write<float>(offset(random) * 0.1f);
            writer.Write<float>(z + offset(random));
            const float scale = size(random);
            writer.Write<float>(scale);
            writer.Write<float>(scale * 1.2f);
            writer.Write<float>(scale);
            // Integer division keeps the tilt about x and z within 45 degrees either way, while
            // the turn about y uses the full range.
            writer.Write<std::int16_t>(static_cast<std::int16_t>(degrees(random) / 8));
            writer.Write<std::int16_t>(static_cast<std::int16_t>(degrees(random)));
            writer.Write<std::int16_t>(static_cast<std::int16_t>(degrees(random) / 8));
            writer.Write<std::uint8_t>(static_cast<std::uint8_t>(type(random)));
        }
    }
    return stream.TakeBytes();
}

/// Reads the file again into the records of a first read, so that only the reading and the matrices are timed.
void ReadTrunkFile(benchmark::State& state)
{
    const Bytes file = TrunkFile();
    // This untimed read makes the records and sizes their arrays, which the loop then fills again.
    BinaryReader first(file);
    const GrassTrunkDataArray trunks = GrassTrunkData::Read(first);
    for (auto _ : state)
    {
        // A new reader each time, so that every pass begins at the first byte.
        BinaryReader reader(file);
        // The count has to be consumed here, because Read_Impl starts at a trunk's sphere. The
        // file never changes, so it always matches the number of records from the first read.
        const auto count = reader.Read<std::uint16_t>();
        for (size_t i = 0; i < count; ++i)
        {
            (*trunks)[i]->Read_Impl(reader);
        }
        benchmark::DoNotOptimize(trunks->back()->grassMatrix().data());
    }
}

// Copies one value out and moves the caller's pointer past it. The copy is needed because a child
// takes 31 bytes, which leaves later fields unaligned for a direct load. There is no end check:
// the caller must know that enough bytes remain.
template <class T>
T Take(const std::uint8_t*& bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    bytes += sizeof(T);
    return value;
}

/// One child's position, scale and whole-degree angles, as a matrix built with GLM.
glm::mat4 TakeGlmMatrix(const std::uint8_t*& bytes)
{
    // Each field is read in its own statement, since every Take moves the pointer and the order of
    // function arguments is unspecified.
    glm::vec3 position;
    position.x = Take<float>(bytes);
    position.y = Take<float>(bytes);
    position.z = Take<float>(bytes);
    glm::vec3 scale;
    scale.x = Take<float>(bytes);
    scale.y = Take<float>(bytes);
    scale.z = Take<float>(bytes);
    // The file stores the angles as x, y, z, and they must be read that way even though the GLM
    // call takes y first.
    const float rx = glm::radians(static_cast<float>(Take<std::int16_t>(bytes)));
    const float ry = glm::radians(static_cast<float>(Take<std::int16_t>(bytes)));
    const float rz = glm::radians(static_cast<float>(Take<std::int16_t>(bytes)));
    // About z, then x, then y, in GLM's one step for that order.
    glm::mat4 matrix = glm::scale(glm::eulerAngleYXZ(ry, rx, rz), scale);
    // GLM stores columns, so this sets the translation directly. Done after the scaling, it leaves
    // the position unscaled and saves a matrix product.
    matrix[3] = glm::vec4(position, 1.0f);
    return matrix;
}

/// The same fields read straight from the bytes, and each matrix built with GLM, into preallocated arrays.
void PlainGlmLoop(benchmark::State& state)
{
    const Bytes file = TrunkFile();
    std::vector<glm::vec4> spheres(k_TrunkCount);
    // Sized for exactly the counts TrunkFile writes, since the loop assigns by index and never
    // resizes.
    std::vector<std::vector<glm::mat4>> matrices(k_TrunkCount, std::vector<glm::mat4>(k_ChildrenPerTrunk));
    std::vector<std::vector<std::uint8_t>> types(k_TrunkCount, std::vector<std::uint8_t>(k_ChildrenPerTrunk));
    for (auto _ : state)
    {
        const std::uint8_t* bytes = file.data();
        const auto count = Take<std::uint16_t>(bytes);
        for (size_t trunk = 0; trunk < count; ++trunk)
        {
            const float x = Take<float>(bytes);
            const float y = Take<float>(bytes);
            const float z = Take<float>(bytes);
            // The radius is the fourth float of the header. It can be taken inside the braces
            // because x, y and z have already been read.
            spheres[trunk] = {x, y, z, Take<float>(bytes)};
            const auto children = Take<std::uint16_t>(bytes);
            for (size_t child = 0; child < children; ++child)
            {
                // The matrix takes the child's first 30 bytes and the type is the one after, so
                // these two lines cannot change places.
                matrices[trunk][child] = TakeGlmMatrix(bytes);
                types[trunk][child] = Take<std::uint8_t>(bytes);
            }
        }
        benchmark::DoNotOptimize(matrices.back().data());
        benchmark::DoNotOptimize(types.back().data());
    }
}

/// A first read, which makes the records and their arrays as a profile does.
void ReadNewTrunkFile(benchmark::State& state)
{
    const Bytes file = TrunkFile();
    for (auto _ : state)
    {
        BinaryReader reader(file);
        // The records are local to the pass, so freeing them is timed along with making them.
        const GrassTrunkDataArray trunks = GrassTrunkData::Read(reader);
        benchmark::DoNotOptimize(trunks->back()->grassMatrix().data());
    }
}

/// The plain loop over arrays made afresh for every read.
void PlainGlmLoopIntoNewArrays(benchmark::State& state)
{
    const Bytes file = TrunkFile();
    for (auto _ : state)
    {
        // Declared inside the loop so that each pass pays for allocating and freeing, as the read
        // it is compared with does.
        std::vector<glm::vec4> spheres(k_TrunkCount);
        std::vector<std::vector<glm::mat4>> matrices(k_TrunkCount);
        std::vector<std::vector<std::uint8_t>> types(k_TrunkCount);
        const std::uint8_t* bytes = file.data();
        const auto count = Take<std::uint16_t>(bytes);
        for (size_t trunk = 0; trunk < count; ++trunk)
        {
            const float x = Take<float>(bytes);
            const float y = Take<float>(bytes);
            const float z = Take<float>(bytes);
            spheres[trunk] = {x, y, z, Take<float>(bytes)};
            const auto children = Take<std::uint16_t>(bytes);
            // The count is known before any child is read, so each array is allocated once at its
            // full size instead of growing.
            matrices[trunk].resize(children);
            types[trunk].resize(children);
            for (size_t child = 0; child < children; ++child)
            {
                matrices[trunk][child] = TakeGlmMatrix(bytes);
                types[trunk][child] = Take<std::uint8_t>(bytes);
            }
        }
        benchmark::DoNotOptimize(matrices.back().data());
        benchmark::DoNotOptimize(types.back().data());
    }
}

// Both sides refill existing arrays here, so the read is declared free of allocations.
PMR_COMPARE("GrassTrunkFile/Read", ReadTrunkFile, PlainGlmLoop, {.maxRatio = 1.5, .allocates = false});
// No such claim for this pair, whose purpose is to time the making of new records.
PMR_COMPARE("GrassTrunkFile/ReadNew", ReadNewTrunkFile, PlainGlmLoopIntoNewArrays, {.maxRatio = 1.5});

} // namespace

} // namespace Terrain::VegetationSystem
