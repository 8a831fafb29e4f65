/*
 * Draws curves through the positions of the child transforms. OnEnable makes the three spline
 * renderers and sets the flag that lets Update run, so it has to come first. Update then gathers
 * the positions, passes them to ShowBezierCurves, and samples one open spline of each type into
 * its renderer.
 */
#include "Core/Runtime/Curves/SplineSceneController.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Curves/CubicBezierCurve.h"

#include <span>

namespace Palomir::Curves
{
PMR_REFLECT(SplineSceneController, Behaviour)
{
    PMR_FIELD(dirty);
    PMR_FIELD(tension);
    PMR_FIELD(generatedCubic);
    PMR_FIELD(generatedSpline);
    PMR_FIELD(generatedSplineCatmullrom);
    PMR_FIELD(generatedSplineChordal);
    PMR_FIELD(red);
    PMR_FIELD(blue);
    PMR_FIELD(green);
    PMR_FIELD(yellow);
}

namespace
{
constexpr int FewestPoints = 5;
constexpr float DivisionsPerUnit = 4.0f;
constexpr float LineWidth = 0.2f;

void CreateIfMissing(Ref<LineRenderer>& line, std::string name, const Ref<Material>& material)
{
    // A renderer that is already assigned keeps its own width and material; only a new one gets
    // these.
    if (!line)
    {
        line = SceneObject::Create(std::move(name))->AddComponent<LineRenderer>();
        line->width = LineWidth;
        line->setSharedMaterial(material);
    }
}

std::vector<Vector3> Sample(const Ref<BaseCurve>& curve)
{
    // The sample count follows the curve's length, so long and short curves look equally smooth: a
    // length of 10 asks for 40 divisions.
    return curve->GetPoints(ToInt(curve->GetLength() * DivisionsPerUnit));
}
} // namespace

void SplineSceneController::OnEnable()
{
    CreateIfMissing(generatedSpline, "CentripetalSpline", red);
    CreateIfMissing(generatedSplineChordal, "ChordalSpline", green);
    CreateIfMissing(generatedSplineCatmullrom, "CatmullromSpline", yellow);
    dirty = true;
}

void SplineSceneController::Update()
{
    if (!dirty || transform()->childCount() < FewestPoints)
    {
        return;
    }
    std::vector<Vector3> points;
    for (const Ref<Transform>& child : transform()->children())
    {
        points.push_back(child->position());
    }
    ShowBezierCurves(points);

    const auto spline = [&](SplineType type) { return Sample(New<SplineCurve>(points, false, type, tension)); };
    generatedSpline->positions = spline(SplineType::Centripetal);
    generatedSplineChordal->positions = spline(SplineType::Chordal);
    // The tension matters for this type alone. At 0 its tangents vanish, and the line runs
    // straight from point to point.
    generatedSplineCatmullrom->positions = spline(SplineType::Catmullrom);
}

void SplineSceneController::ShowBezierCurves(const std::vector<Vector3>& points)
{
    // Neighbouring curves share an end point, so each one after the first takes three more points:
    // five points give one curve, seven give two, over points 0 to 3 and 3 to 6. Points left over
    // are not drawn. The subtraction is unsigned and relies on Update's minimum count to stay
    // above zero.
    const std::size_t curveCount = (points.size() - 1) / 3;
    // The list only grows, so renderers made earlier stay referenced and are reused.
    generatedCubic.resize(std::max(generatedCubic.size(), curveCount));
    for (std::size_t i = 0; i < curveCount; ++i)
    {
        const std::span controls = std::span(points).subspan(3 * i, 4);
        std::vector<Vector3> samples =
            Sample(New<CubicBezierCurve>(controls[0], controls[1], controls[2], controls[3]));
        // The size has to be read before the samples are moved into the renderer.
        EngineLog::Info(Format("divisions {0}", samples.size()));
        CreateIfMissing(generatedCubic[i], Format("CubicBezierCurve_{0}", i), blue);
        generatedCubic[i]->positions = std::move(samples);
    }
}
} // namespace Palomir::Curves
