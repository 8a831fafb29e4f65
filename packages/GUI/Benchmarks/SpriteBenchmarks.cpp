#include "BenchmarkSupport/Compare.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Scene.h"
#include "GUI/Runtime/Animations/PmrSpriteAnimationPlayer.h"
#include "GUI/Runtime/Images/UIPolygonImage.h"

#include <cmath>
#include <vector>

namespace Palomir
{
namespace
{

constexpr int k_PlayerCount = 1000;
constexpr float k_FrameSeconds = 0.016f;
constexpr int k_FrameCount = 8;
/// An animation of 15 frames a second, as the icons and effects of a window play: each player swaps its sprite in
/// every fifth engine frame, and advances its timer in the others.
constexpr float k_AnimationFrameSeconds = 1.0f / 15;

/// The sprites of the animation's frames.
std::vector<Ref<Sprite>> MakeSprites()
{
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < k_FrameCount; ++i)
    {
        sprites.push_back(New<Sprite>());
    }
    return sprites;
}

void SpritePlayerFrame(benchmark::State& state)
{
    const std::vector<Ref<Sprite>> sprites = MakeSprites();
    const auto asset = New<PmrSpriteAnimationAsset>();
    asset->renderMode = PmrSpriteAnimationAsset::RenderMode::SpriteMode;
    asset->loop = true;
    for (const Ref<Sprite>& sprite : sprites)
    {
        asset->spriteFrames.push_back({.deltaTime = k_AnimationFrameSeconds, .sprite = sprite});
    }
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < k_PlayerCount; ++i)
    {
        const auto object = SceneObject::Create("Player", canvas->transform());
        object->AddComponent<Image>();
        object->AddComponent<PmrSpriteAnimationPlayer>()->PlayAnimation(asset);
    }
    FrameLoop::Step(k_FrameSeconds);
    for (auto _ : state)
    {
        FrameLoop::Step(k_FrameSeconds);
    }
    DestroyImmediate(canvas);
    FrameLoop::Step(k_FrameSeconds);
}

struct PlainTimer
{
    int frame = 0;
    float passed = 0.0f;
};

/// The frames that the plain timers share, as the players share their asset.
class PlainAnimation : public virtual Object
{
public:
    std::vector<Ref<Sprite>> sprites = MakeSprites();
    std::vector<float> durations = std::vector<float>(sprites.size(), k_AnimationFrameSeconds);
};

/// The plainest behaviour that follows the players' rule: it adds the frame's time, and at the end of a frame's
/// duration shows the next sprite on its image. What the row's reference gives the engine to run.
class PlainSpriteTimer : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<PlainAnimation> animation;
    Ref<Image> image;

protected:
    void Update() override
    {
        m_Timer.passed += Time::deltaTime();
        if (m_Timer.passed < animation->durations[static_cast<std::size_t>(m_Timer.frame)])
        {
            return;
        }
        m_Timer.frame = (m_Timer.frame + 1) % k_FrameCount;
        image->setOverrideSprite(animation->sprites[static_cast<std::size_t>(m_Timer.frame)]);
        m_Timer.passed = 0;
    }

private:
    PlainTimer m_Timer;
};

PMR_REFLECT(PlainSpriteTimer, Behaviour)
{
}

/// The engine's frame over 1,000 images on a canvas, each swapped by a plain timer behaviour: the engine's dispatch of
/// the behaviours and its canvas work on the swapped images are in both sides, so the ratio is the players' own cost.
void PlainTimerBehavioursFrame(benchmark::State& state)
{
    const Ref<PlainAnimation> animation = New<PlainAnimation>();
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < k_PlayerCount; ++i)
    {
        const auto object = SceneObject::Create("Player", canvas->transform());
        const Ref<Image> image = object->AddComponent<Image>();
        image->setOverrideSprite(animation->sprites[0]);
        const Ref<PlainSpriteTimer> timer = object->AddComponent<PlainSpriteTimer>();
        timer->animation = animation;
        timer->image = image;
    }
    FrameLoop::Step(k_FrameSeconds);
    for (auto _ : state)
    {
        FrameLoop::Step(k_FrameSeconds);
    }
    DestroyImmediate(canvas);
    FrameLoop::Step(k_FrameSeconds);
}

PMR_COMPARE("Sprites/OneFrameOf1000SpritePlayers", SpritePlayerFrame, PlainTimerBehavioursFrame,
            {.maxRatio = 1.5, .allocates = false});

constexpr int k_Sides = 12;
constexpr float k_LineRadio = 2.0f;

Ref<UIPolygonImage> MakePolygon(const Ref<SceneObject>& canvas)
{
    const auto object = SceneObject::Create("Polygon", canvas->transform());
    object->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    const auto polygon = object->AddComponent<UIPolygonImage>();
    polygon->drawPolygonMeshMode = DrawPolygonMeshMode::eTransparentFill;
    polygon->setFill(true);
    polygon->setShowLine(true);
    polygon->setLineRadio(k_LineRadio);
    std::vector<float> distances;
    for (int i = 0; i < k_Sides; ++i)
    {
        distances.push_back(0.5f + 0.04f * static_cast<float>(i));
    }
    polygon->DrawPolygon(distances, 15);
    return polygon;
}

void PolygonRebuild(benchmark::State& state)
{
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<UIPolygonImage> polygon = MakePolygon(canvas);
    polygon->GetMesh();
    for (auto _ : state)
    {
        polygon->SetVerticesDirty();
        benchmark::DoNotOptimize(polygon->GetMesh().vertices().data());
    }
    DestroyImmediate(canvas);
    FrameLoop::Step(k_FrameSeconds);
}

/// The same vertices and indices, computed by the same formulas in one plain pass into reserved arrays.
void PlainPolygonArrays(benchmark::State& state)
{
    constexpr float k_DegreesToRadians = 3.14159265358979323846f / 180.0f;
    std::vector<float> distances;
    for (int i = 0; i < k_Sides; ++i)
    {
        distances.push_back(0.5f + 0.04f * static_cast<float>(i));
    }
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    std::vector<Vector2> points(k_Sides);
    vertices.reserve(1 + 4 * k_Sides);
    indices.reserve(12 * k_Sides);
    const auto unit = [](Vector2 v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        return length > 1e-5f ? Vector2(v.x / length, v.y / length) : Vector2(0, 0);
    };
    for (auto _ : state)
    {
        vertices.clear();
        indices.clear();
        for (int i = 0; i < k_Sides; ++i)
        {
            const float radius = -(0.5f * 200) * distances[static_cast<std::size_t>(i)];
            const float angle = (30.0f * static_cast<float>(i) + 15) * k_DegreesToRadians;
            points[static_cast<std::size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle)};
        }
        vertices.push_back({.position = {0, 0, 0}, .color = Color32(255, 255, 255, 255)});
        for (int i = 0; i < k_Sides; ++i)
        {
            const Vector2 p = points[static_cast<std::size_t>(i)];
            const Vector2 previous = points[static_cast<std::size_t>((i + k_Sides - 1) % k_Sides)];
            const Vector2 next = points[static_cast<std::size_t>((i + 1) % k_Sides)];
            const Vector2 a = unit(previous - p);
            const Vector2 b = unit(next - p);
            const Vector2 b1 = p - Vector2(a.y, -a.x) * k_LineRadio;
            const Vector2 c1 = p - Vector2(-b.y, b.x) * k_LineRadio;
            const auto alpha = static_cast<std::uint8_t>(255.0f * distances[static_cast<std::size_t>(i)]);
            vertices.push_back({.position = {p.x, p.y, 0}, .color = Color32(255, 255, 255, alpha)});
            vertices.push_back({.position = {p.x, p.y, 0}});
            vertices.push_back({.position = {b1.x, b1.y, 0}});
            vertices.push_back({.position = {c1.x, c1.y, 0}});
        }
        for (int i = 0; i < k_Sides; ++i)
        {
            const int group = 4 * i;
            const int next = i + 1 < k_Sides ? 4 * (i + 1) : 0;
            indices.insert(indices.end(), {0, next + 1, group + 1, group + 2, group + 4, group + 3, group + 2, next + 2,
                                           group + 4, group + 4, next + 2, next + 3});
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
}

PMR_COMPARE("Images/Rebuild12SidedPolygonWithOutline", PolygonRebuild, PlainPolygonArrays,
            {.maxRatio = 2, .allocates = false});

} // namespace
} // namespace Palomir
