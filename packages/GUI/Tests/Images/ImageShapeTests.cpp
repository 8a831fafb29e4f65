#include "Engine/Application/Application.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Maths/Elementary.h"
#include "GUI/Runtime/Images/PmrDiggingHolesImage.h"
#include "GUI/Runtime/Images/PmrImageMirror.h"
#include "GUI/Runtime/Images/PmrPolygonImage.h"
#include "GUI/Runtime/Images/UIPolygonImage.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace Palomir
{
namespace
{

using namespace TestSupport;

constexpr float k_Near = 1e-3f;

void ExpectNear(Vector3 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, k_Near);
    EXPECT_NEAR(actual.y, expected.y, k_Near);
}

void ExpectNear(Vector2 actual, Vector2 expected)
{
    ExpectNear(Vector3(actual.x, actual.y, 0), expected);
}

struct ImageShapes : testing::Test, CanvasStage
{
    template <class T>
    Ref<T> AddShape(Vector2 size)
    {
        const auto object = SceneObject::Create("Shape", canvas->transform());
        object->SetActive(false);
        object->AddComponent<RectTransform>()->sizeDelta = size;
        const Ref<T> shape = object->AddComponent<T>();
        object->SetActive(true);
        return shape;
    }
};

TEST_F(ImageShapes, APolygonsTransparentFillPlacesItsVerticesByDistanceAndAngleAndFadesTheirAlpha)
{
    const auto polygon = AddShape<UIPolygonImage>({100, 100});
    polygon->drawPolygonMeshMode = DrawPolygonMeshMode::eTransparentFill;
    polygon->setFill(true);
    polygon->CenterColor = Color::red;
    polygon->DrawPolygon({1, 0.5f, 1, 1}, 0);

    const VertexHelper& mesh = polygon->GetMesh();
    ASSERT_EQ(mesh.currentVertCount(), 5);
    EXPECT_EQ(mesh.vertices()[0].color, Color32(255, 0, 0, 255));
    // Radius −(pivot × size) × distance, at 90° steps: the negative radius puts vertex 0 on the left.
    const Vector2 expected[] = {{-50, 0}, {0, -25}, {50, 0}, {0, 50}};
    for (int i = 0; i < 4; ++i)
    {
        ExpectNear(mesh.vertices()[static_cast<std::size_t>(i + 1)].position, expected[i]);
    }
    EXPECT_EQ(mesh.vertices()[2].color, Color32(255, 255, 255, 127));
    EXPECT_EQ(mesh.vertices()[1].color.a, 255);
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4}));

    polygon->setFill(false);
    for (const UIVertex& vertex : polygon->GetMesh().vertices())
    {
        EXPECT_EQ(vertex.color, Color32(0, 0, 0, 0));
    }
}

TEST_F(ImageShapes, OutlineCornersLieOffEachEdgeOrOnTheCrossingOfTheMovedEdges)
{
    const auto polygon = AddShape<UIPolygonImage>({100, 100});
    polygon->drawPolygonMeshMode = DrawPolygonMeshMode::eTransparentFill;
    polygon->setShowLine(true);
    polygon->setLineRadio(2);
    polygon->setOutLineColor(Color::blue);
    // Vertex 1 at (0, 10) is a reflex corner, vertex 3 at (0, 50) a right angle.
    polygon->DrawPolygon({1, -0.2f, 1, 1}, 0);
    const VertexHelper& mesh = polygon->GetMesh();
    ASSERT_EQ(mesh.currentVertCount(), 17);
    ASSERT_EQ(mesh.currentIndexCount(), 4 * 12);

    // At the right angle each corner lies 2 off its own edge, outwards.
    const float offset = 2 / std::sqrt(2.0f);
    ExpectNear(mesh.vertices()[14].position, {0, 50});
    ExpectNear(mesh.vertices()[15].position, {offset, 50 + offset});
    ExpectNear(mesh.vertices()[16].position, {-offset, 50 + offset});
    EXPECT_EQ(mesh.vertices()[15].color, Color32(0, 0, 255, 255));

    // At the reflex corner the moved edges cross on the axis of symmetry, 2 / cos(slope) below the corner.
    const float crossing = 10 - 2 / std::cos(std::atan2(10.0f, 50.0f));
    ExpectNear(mesh.vertices()[7].position, {0, crossing});
    ExpectNear(mesh.vertices()[8].position, {0, crossing});
    EXPECT_EQ(std::vector<int>(mesh.indices().begin(), mesh.indices().begin() + 12),
              (std::vector<int>{0, 5, 1, 2, 4, 3, 2, 6, 4, 4, 6, 7}));

    // Edges in one line: the moved edges are parallel and the corners are the moved ends, not a division by zero.
    const auto [first, second] = UIPolygonImage::GetOutlineCorners({-50, 0}, {0, 0}, {50, 0}, 2);
    ExpectNear(first, {0, -2});
    ExpectNear(second, {0, -2});
    EXPECT_TRUE(UIPolygonImage::AreLineSegmentsIntersecting({-50, -2}, {0, -2}, {0, -2}, {50, -2}));
}

TEST_F(ImageShapes, PolygonPropertiesClampAndMarkTheMesh)
{
    const auto polygon = AddShape<UIPolygonImage>({100, 60});
    EXPECT_EQ(polygon->Sides(), 4);
    EXPECT_EQ(polygon->Thickness(), 5);
    EXPECT_EQ(polygon->LineRadio(), 1);
    polygon->GetMesh();

    polygon->setSides(2);
    EXPECT_EQ(polygon->Sides(), 3);
    EXPECT_EQ(polygon->VerticesDistance().size(), 3u);
    EXPECT_TRUE(polygon->isVerticesDirty());
    polygon->setSides(20);
    EXPECT_EQ(polygon->Sides(), 12);
    polygon->GetMesh();
    polygon->setSides(12);
    EXPECT_FALSE(polygon->isVerticesDirty());
    polygon->setThickness(100);
    EXPECT_EQ(polygon->Thickness(), 30);
    polygon->setRot(400);
    EXPECT_EQ(polygon->Rot(), 360);

    // Solid fill with `Fill`: n + 1 quads from the centre, the first without area.
    polygon->setFill(true);
    polygon->DrawPolygon(3);
    const VertexHelper& solid = polygon->GetMesh();
    ASSERT_EQ(solid.currentVertCount(), 16);
    ExpectNear(solid.vertices()[1].position, {-30, 0});
    ExpectNear(solid.vertices()[0].position, {0, 0});
    EXPECT_NEAR(solid.vertices()[1].uv0.x, -30.0f / 100 + 0.5f, k_Near);

    SetField(polygon, "verticesDistance", std::vector<float>{1, 1});
    polygon->SetVerticesDirty();
    EXPECT_EQ(polygon->GetMesh().currentVertCount(), 4); // The raw image's quad.
}

TEST_F(ImageShapes, APolygonsCornersFollowItsSidesAndRotationFromOneRebuildToTheNext)
{
    const auto polygon = AddShape<UIPolygonImage>({100, 100});
    polygon->drawPolygonMeshMode = DrawPolygonMeshMode::eTransparentFill;
    struct Step
    {
        int sides;
        float rotation;
        float authoredDegrees; ///< 0 keeps the angle that the side count gives.
    };
    // The same polygon rebuilt after each change: no corner may keep the direction of an earlier shape, down to the
    // sign of a zero (an authored angle below 0 turns a rotation of -0 into a first corner at -0 degrees).
    const Step steps[] = {{4, 0, 0},   {4, 90, 0},      {6, 90, 0},  {6, 30, 0},  {5, 30, 0},  {5, 30, 0},
                          {4, 0, -90}, {4, -0.0f, -90}, {4, 0, -90}, {4, NAN, 0}, {4, NAN, 0}, {4, 0, 0}};
    for (const auto [sides, rotation, authoredDegrees] : steps)
    {
        polygon->DrawPolygon(std::vector<float>(static_cast<std::size_t>(sides), 0.8f), rotation);
        const float degrees = authoredDegrees != 0 ? authoredDegrees : 360.0f / static_cast<float>(sides);
        SetField(polygon, "degress", degrees);
        polygon->SetVerticesDirty();
        const VertexHelper& mesh = polygon->GetMesh();
        ASSERT_EQ(mesh.currentVertCount(), 1 + sides);
        for (int i = 0; i < sides; ++i)
        {
            // The bits of the cosine and sine of the corner's angle, times the radius −(pivot × size) × distance.
            const float angle = (degrees * static_cast<float>(i) + rotation) * (3.14159265358979323846f / 180.0f);
            const float radius = -50.0f * 0.8f;
            const Vector3 position = mesh.vertices()[static_cast<std::size_t>(i + 1)].position;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(position.x),
                      std::bit_cast<std::uint32_t>(radius * Elementary::Cos(angle)))
                << sides << " sides at " << rotation << " by " << degrees << ", " << i;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(position.y),
                      std::bit_cast<std::uint32_t>(radius * Elementary::Sin(angle)))
                << sides << " sides at " << rotation << " by " << degrees << ", " << i;
        }
    }
}

TEST_F(ImageShapes, AMirroredSimpleImageDrawsItsHalfAndTheMirrorOfIt)
{
    const auto image = AddShape<Image>({100, 80});
    const auto mirror = image->AddComponent<PmrImageMirror>();
    const auto xs = [&] {
        std::vector<float> values;
        for (const UIVertex& vertex : image->GetMesh().vertices())
        {
            values.push_back(vertex.position.x);
        }
        return values;
    };
    // The quad's triangles (0, 1, 2) and (2, 3, 0), left half then its mirror.
    EXPECT_EQ(xs(), (std::vector<float>{-50, -50, 0, 0, 0, -50, 50, 50, 0, 0, 0, 50}));
    EXPECT_EQ(image->GetMesh().indices().size(), 12u);

    mirror->setMirrorType(MirrorType::Quarter);
    EXPECT_TRUE(image->isVerticesDirty());
    const VertexHelper& quarter = image->GetMesh();
    ASSERT_EQ(quarter.currentVertCount(), 24);
    ExpectNear(quarter.vertices()[1].position, {-50, 0}); // Squeezed into the bottom-left quarter.
    ExpectNear(quarter.vertices()[13].position, {-50, 0});
    ExpectNear(quarter.vertices()[12].position, {-50, 40}); // Mirrored up.
    ExpectNear(quarter.vertices()[18].position, {50, 40});
    EXPECT_EQ(quarter.vertices()[18].uv0, quarter.vertices()[0].uv0);

    image->sprite = New<Sprite>(New<Texture2D>(30, 20));
    mirror->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(60, 40));
}

TEST_F(ImageShapes, AMirroredSlicedImageSqueezesByItsBorderAndDropsTheTrianglesThatCollapse)
{
    const auto image = AddShape<Image>({100, 100});
    image->rectTransform()->pivot = {0, 0};
    const auto sprite = New<Sprite>(New<Texture2D>(100, 100));
    sprite->border = Vector4(70, 0, 10, 0); // The left border is more than half the width.
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    image->AddComponent<PmrImageMirror>();

    const VertexHelper& mesh = image->GetMesh();
    // Without top and bottom borders only the middle row has an height, and of its three columns only the left one
    // keeps an area: 0 … 70 goes to 0 … 50, and is mirrored to 50 … 100.
    ASSERT_EQ(mesh.currentVertCount(), 2 * 3 * 2);
    for (int i = 0; i < mesh.currentVertCount(); ++i)
    {
        const float x = mesh.vertices()[static_cast<std::size_t>(i)].position.x;
        EXPECT_TRUE(i < 6 ? (x == 0 || x == 50) : (x == 50 || x == 100)) << i << ": " << x;
    }
}

TEST_F(ImageShapes, AHoleMaskLetsClicksThroughItsHoleOnly)
{
    Application::environment().screenWidth = 720;
    Application::environment().screenHeight = 1440;
    const auto mask = AddShape<PmrDiggingHolesImage>({720, 1440});
    EXPECT_EQ(mask->GetScaleFactor(), 1.0f);
    mask->SetCircleRadius(50);
    mask->SetHolesScreenPosition({0, 0});
    EXPECT_FALSE(mask->IsRaycastLocationValid({49, 0}, nullptr));
    EXPECT_FALSE(mask->IsRaycastLocationValid({30, 39.9f}, nullptr));
    EXPECT_TRUE(mask->IsRaycastLocationValid({50, 0}, nullptr));
    EXPECT_TRUE(mask->IsRaycastLocationValid({30, 40}, nullptr));
    EXPECT_EQ(mask->material()->GetFloat("_Range"), 50.0f);

    // Through the canvas's pick: the hole over the mask's middle lets the click pass.
    mask->SetHolesScreenPosition(k_Centre);
    EXPECT_EQ(mask->material()->GetVector("_Offset"), Vector4(k_Centre.x, k_Centre.y, 0, 0));
    EXPECT_EQ(Canvas::Pick(k_Centre), nullptr);
    EXPECT_EQ(Canvas::Pick(k_Centre + Vector2(0, 80)), mask);

    // A rounded rectangle of 200 × 100 with corners of radius 20, on a screen twice the standard in both ways.
    Application::environment().screenWidth = 1440;
    Application::environment().screenHeight = 2880;
    EXPECT_NEAR(mask->GetScaleFactor(), 2.0f, 1e-5f);
    mask->SetRoundedRectParams(100, 50, 10);
    mask->SetHolesType(HolesType::RoundedRectangle);
    EXPECT_EQ(mask->material()->GetVector("_RoundedRect"), Vector4(200, 100, 20, 0));
    EXPECT_EQ(mask->material()->GetFloat("_HolesType"), 1.0f);
    const Vector2 centre = k_Centre;
    const float cornerReach = 20 / std::sqrt(2.0f); // From the corner circle's centre along the diagonal.
    const std::pair<Vector2, bool> cases[] = {
        {{99, 0}, false},
        {{101, 0}, true},
        {{0, 49}, false},
        {{80 + cornerReach - 0.1f, 30 + cornerReach - 0.1f}, false},
        {{80 + cornerReach + 0.1f, 30 + cornerReach + 0.1f}, true},
        {{-99.5f, -49.5f}, true}, // Cut off by the corner.
    };
    for (const auto& [point, caught] : cases)
    {
        EXPECT_EQ(mask->IsRaycastLocationValid(centre + point, nullptr), caught) << point.x << ", " << point.y;
    }
}

TEST_F(ImageShapes, APolygonImageIsHitOnlyInsideItsCollider)
{
    const auto image = AddShape<PmrPolygonImage>({200, 200});
    EXPECT_EQ(Canvas::Pick(k_Centre), nullptr); // No collider: never hit.
    const auto collider = image->AddComponent<PolygonCollider2D>();
    collider->points = {{-100, -100}, {100, -100}, {0, 100}};
    EXPECT_EQ(Canvas::Pick(k_Centre), image);
    EXPECT_EQ(Canvas::Pick(k_Centre + Vector2(-90, 90)), nullptr); // In the rectangle, outside the triangle.
}

TEST_F(ImageShapes, APmrImageRemembersItsMaterialBeforeTheFirstEntry)
{
    const auto image = AddShape<PmrImage>({10, 10});
    const auto own = New<Material>();
    image->setMaterial(own);
    const auto set = New<PmrSpriteMaterial>();
    const auto glow = New<Material>();
    const auto picture = New<Sprite>(New<Texture2D>(8, 6));
    set->spriteMaterials() = {{.name = "glow", .sprite = picture, .material = glow}};
    image->setSpriteMaterialConfig(set);
    image->isSetNativeSize = true;

    image->SetSpriteMaterial("glow");
    EXPECT_EQ(image->material(), glow);
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(8, 6));
    image->SetSpriteMaterial(0);
    image->ReSetSpriteMaterial();
    EXPECT_EQ(image->material(), own);

    const auto empty = AddShape<PmrUIEmptyImage>({10, 10});
    EXPECT_EQ(empty->GetMesh().currentVertCount(), 0);
}

} // namespace
} // namespace Palomir
