/*
 * Measures how long a force data group takes to age its trails and fill the matrix buffer, against
 * a plain loop over flat arrays. Both sides build ten records of twenty points before timing, then
 * age, compact and write matrices on each turn. After timing, both pass their point count to one
 * check, since a side whose trails shrank would have been timed on less work.
 */
#include "BenchmarkSupport/Compare.h"
#include "Engine/Frame/Time.h"
#include "SceneSystem/Runtime/ForceMap/ForceData.h"
#include "SceneSystem/Runtime/ForceMap/ForceMapRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Terrain::ForceMap
{

namespace
{

constexpr int k_Records = 10;
constexpr int k_PointsEach = 20; // 200 trail points in all.
// Taken from the renderer, so the buffer has the size it uses for its footprints.
constexpr int k_Slots = ForceMapRenderer::m_FootprintMatrix4x4_Max;
constexpr float k_TailLife = 1.0f;

/// The frame's clock stands still here, so the trails keep their length from one turn to the next; both sides still
/// age every point.
bool TrailsLast(benchmark::State& state, int points)
{
    // Expects 10 * 20 = 200 points. A smaller count means that points expired, and the row is then
    // reported as an error instead of a time.
    if (points != k_Records * k_PointsEach)
    {
        state.SkipWithError("the trails changed length while measured");
        return false;
    }
    return true;
}

void GroupUpdate(benchmark::State& state)
{
    const Ref<ForceDataGroup> group = New<ForceDataGroup>();
    for (int record = 0; record < k_Records; ++record)
    {
        const Ref<ForceData> data = group->GetForceData(ForceDataType::Footstep, k_TailLife);
        for (int point = 0; point < k_PointsEach; ++point)
        {
            // Each call moves the record one unit along z, from 1 to 20, and the check after
            // timing relies on each having left a trail point.
            data->UpdatePosition(Vector3(static_cast<float>(record), 0.0f, static_cast<float>(point + 1)));
        }
    }
    std::array<Matrix4x4, k_Slots> matrices{};
    benchmark::DoNotOptimize(matrices.data());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(group->Update(matrices));
        benchmark::ClobberMemory();
    }
    TrailsLast(state, group->renderingTailCount());
}

/// The same work over flat arrays: age every point, then write each centre and its first eleven points.
void PlainLoop(benchmark::State& state)
{
    struct Record
    {
        Vector3 center;
        float scale = 1.0f;
        int count = 0;
        // w holds the life left, from 1 down to 0, and serves as the footprint's scale too.
        std::array<Vector4, k_PointsEach> points;
    };
    std::array<Record, k_Records> records{};
    for (int record = 0; record < k_Records; ++record)
    {
        records[record].center = Vector3(static_cast<float>(record), 0.0f, static_cast<float>(k_PointsEach + 1));
        records[record].count = k_PointsEach;
        for (int point = 0; point < k_PointsEach; ++point)
        {
            records[record].points[point] = Vector4(static_cast<float>(record), 0.0f, static_cast<float>(point), 1.0f);
        }
    }
    // Uniform scale on the diagonal and the position in the fourth column, with no rotation.
    const auto footprint = [](Vector3 position, float scale) {
        Matrix4x4 matrix = Matrix4x4::zero;
        matrix.m00 = scale;
        matrix.m11 = scale;
        matrix.m22 = scale;
        matrix.m03 = position.x;
        matrix.m13 = position.y;
        matrix.m23 = position.z;
        matrix.m33 = 1.0f;
        return matrix;
    };
    std::array<Matrix4x4, k_Slots> matrices{};
    // Both arrays escape, so that the barrier below keeps every write to them, as it does for the group's.
    benchmark::DoNotOptimize(matrices.data());
    benchmark::DoNotOptimize(records.data());
    int points = 0;
    for (auto _ : state)
    {
        // Zero while the clock stands still, yet the subtraction and the expiry test below still
        // run for each point.
        const float loss = Time::deltaTime() / k_TailLife;
        points = 0;
        for (Record& record : records)
        {
            const auto begin = record.points.begin();
            const auto end = begin + record.count;
            for (auto point = begin; point != end; ++point)
            {
                point->w -= loss;
            }
            // Moves the living points to the front in their old order and shortens the count; the
            // array itself keeps its size. A point at exactly 0 stays for this turn.
            record.count = static_cast<int>(
                std::remove_if(begin, end, [](const Vector4& point) { return point.w < 0.0f; }) - begin);
            points += record.count;
        }
        // Centres get their slots first. Showing all points needs 10 + 200 = 210 slots; with
        // fewer, the rest is shared equally, rounded down, so the writes below cannot run past the
        // buffer.
        const int left = k_Slots - k_Records;
        const int each = left >= points ? k_PointsEach : left / k_Records;
        int slot = 0;
        for (const Record& record : records)
        {
            matrices[slot++] = footprint(record.center, record.scale);
            for (int point = 0; point < std::min(each, record.count); ++point)
            {
                const Vector4 p = record.points[point];
                matrices[slot++] = footprint(Vector3(p.x, p.y, p.z), p.w);
            }
        }
        benchmark::DoNotOptimize(slot);
        benchmark::ClobberMemory();
    }
    TrailsLast(state, points);
}

} // namespace

// The group may take up to three times as long as the plain loop and must not allocate while
// timed.
PMR_COMPARE("ForceMap/GroupUpdate", GroupUpdate, PlainLoop, {.maxRatio = 3, .allocates = false});

} // namespace Terrain::ForceMap
