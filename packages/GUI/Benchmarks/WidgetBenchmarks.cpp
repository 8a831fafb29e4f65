/*
 * Measures four widget operations, each against a plain loop or map lookup that does comparable
 * work by hand. Every benchmark builds its scene objects before the timed loop and destroys their
 * root after it, so neither is counted. Where a first call could do one-time work, it is made
 * before the loop too. All four pairs are registered as not allocating, so anything added to a
 * timed loop must keep to that.
 */
#include "BenchmarkSupport/Compare.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Text.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"
#include "GUI/Runtime/RedDots/PmrRedDot.h"
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "GUI/Runtime/Widgets/PmrWidgetComponentCache.h"
#include "TestSupport/Authoring.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <charconv>
#include <string>
#include <vector>

namespace Palomir
{
namespace
{

constexpr int k_ChildCount = 30;
constexpr int k_FadedCount = 50;
constexpr int k_BadgeCount = 1000;

// Used both to create the children and to look them up, so the two sides cannot drift apart.
std::string ChildName(int index)
{
    return "Child" + std::to_string(index);
}

/// A widget that lists its children under their object names, each with an older text.
Ref<PmrWidgetBehaviour> MakeWidget(int childCount)
{
    const Ref<SceneObject> window = SceneObject::Create("Window");
    const Ref<PmrWidgetBehaviour> widget = window->AddComponent<PmrWidgetBehaviour>();
    std::vector<PmrChildWidget> children;
    for (int i = 0; i < childCount; ++i)
    {
        const Ref<SceneObject> child = SceneObject::Create(ChildName(i), window->transform());
        child->AddComponent<Text>();
        children.push_back({ChildName(i), child->transform(), {}});
    }
    // The field is reached by its name in a string, so renaming the member means changing this
    // line as well.
    TestSupport::SetField(widget, "m_ChildTransformArray", children);
    return widget;
}

void CachedSetChildText(benchmark::State& state)
{
    const Ref<PmrWidgetBehaviour> widget = MakeWidget(k_ChildCount);
    const Ref<PmrWidgetComponentCache>& cache = widget->widgetComponentCache();
    const std::string name = ChildName(k_ChildCount / 2);
    // The first set happens outside the loop, so the loop sees a warm cache and writes a text that
    // is already there.
    cache->SetChildText(*widget, name, "Gold 42");
    for (auto _ : state)
    {
        cache->SetChildText(*widget, name, "Gold 42");
    }
    DestroyImmediate(widget->sceneObject());
}

void PlainMapSetText(benchmark::State& state)
{
    const Ref<PmrWidgetBehaviour> widget = MakeWidget(k_ChildCount);
    boost::unordered_flat_map<std::string, Ref<Text>> texts;
    for (int i = 0; i < k_ChildCount; ++i)
    {
        // The components are resolved up front, which leaves one hash lookup and one text
        // assignment for the timed loop.
        texts.emplace(ChildName(i), widget->GetChildTransform(ChildName(i))->GetComponent<Text>());
    }
    const std::string name = ChildName(k_ChildCount / 2);
    for (auto _ : state)
    {
        texts.find(name)->second->text = "Gold 42";
        // Makes the compiler treat the written text as observed; otherwise it could drop or merge
        // the stores.
        benchmark::ClobberMemory();
    }
    DestroyImmediate(widget->sceneObject());
}

PMR_COMPARE("Widgets/SetChildTextOnAWarmWidget", CachedSetChildText, PlainMapSetText,
            {.maxRatio = 2, .allocates = false});

void FindLastChild(benchmark::State& state)
{
    const Ref<PmrWidgetBehaviour> widget = MakeWidget(k_ChildCount);
    // The last name, Child29, is the worst case for a search from the front: all 30 names are
    // compared.
    const std::string name = ChildName(k_ChildCount - 1);
    for (auto _ : state)
    {
        Ref<Transform> child;
        widget->TryGetChildTransform(name, child);
        benchmark::DoNotOptimize(child);
    }
    DestroyImmediate(widget->sceneObject());
}

void PlainNameLoop(benchmark::State& state)
{
    const Ref<PmrWidgetBehaviour> widget = MakeWidget(k_ChildCount);
    const std::vector<PmrChildWidget>& children = widget->childTransformArray();
    const std::string name = ChildName(k_ChildCount - 1);
    for (auto _ : state)
    {
        // A bare pointer is enough, since the widget keeps the array alive and nothing changes it
        // during the loop.
        const PmrChildWidget* found = nullptr;
        for (const PmrChildWidget& child : children)
        {
            if (child.widgetName == name)
            {
                found = &child;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    DestroyImmediate(widget->sceneObject());
}

PMR_COMPARE("Widgets/FindTheLastOf30ChildrenByName", FindLastChild, PlainNameLoop, {.maxRatio = 2, .allocates = false});

/// A fade that eases in, as designers author them.
AnimationCurve FadeCurve()
{
    return AnimationCurve::EaseInOut(0, 0, 1, 1);
}

/// The time of the next update, moving through the play so that every child's share changes.
float NextTime(int& step)
{
    constexpr int k_Steps = 64;
    step = (step + 1) % k_Steps;
    // Dividing by 63 rather than 64 lets the time reach both ends: step 0 gives 0 and step 63
    // gives exactly 1, after which the next call wraps to 0.
    return static_cast<float>(step) / (k_Steps - 1);
}

void FaderUpdate(benchmark::State& state)
{
    const Ref<SceneObject> list = SceneObject::Create("List");
    // The list stays inactive until its children, config and transition are all in place, so it is
    // activated only once complete.
    list->SetActive(false);
    RectTransform::Of(*list->transform());
    for (int i = 0; i < k_FadedCount; ++i)
    {
        SceneObject::Create(ChildName(i), list->transform())->AddComponent<CanvasGroup>();
    }
    const Ref<UICurveTransitionConfig> config = New<UICurveTransitionConfig>();
    config->transitionType = TransitionType::ChildrenFader;
    config->animationCurves.push_back(FadeCurve());
    const Ref<UITransitionBehaviour> transition = list->AddComponent<UITransitionBehaviour>();
    transition->config = config;
    list->SetActive(true);
    int step = 0;
    // One update before timing keeps any first-use work out of the loop.
    transition->setNormalizedTime(NextTime(step));
    for (auto _ : state)
    {
        transition->setNormalizedTime(NextTime(step));
    }
    DestroyImmediate(list);
}

void PlainFaderLoop(benchmark::State& state)
{
    const Ref<SceneObject> list = SceneObject::Create("List");
    std::vector<Ref<CanvasGroup>> groups;
    for (int i = 0; i < k_FadedCount; ++i)
    {
        groups.push_back(SceneObject::Create(ChildName(i), list->transform())->AddComponent<CanvasGroup>());
    }
    const AnimationCurve curve = FadeCurve();
    int step = 0;
    for (auto _ : state)
    {
        const float u = NextTime(step);
        for (int i = 0; i < k_FadedCount; ++i)
        {
            // Each child starts a little after the one before. With 50 children, child 0 fades
            // while u goes from 0.01 to 0.51 and child 49 from 0.5 to 1. At u = 0.5 child 0 has t
            // = 0.98 and child 49 has t = 0; the clamp holds children at 0 before their turn and
            // at 1 after it.
            const float t = std::clamp(2.0f * u - static_cast<float>(i + 1) / k_FadedCount, 0.0f, 1.0f);
            groups[static_cast<std::size_t>(i)]->alpha = curve.Evaluate(t);
        }
        benchmark::ClobberMemory();
    }
    DestroyImmediate(list);
}

PMR_COMPARE("Transitions/OneUpdateOfAFaderOver50Children", FaderUpdate, PlainFaderLoop,
            {.maxRatio = 1.5, .allocates = false});

void RedDotSet(benchmark::State& state)
{
    // The default sources must exist before the badges listen and before the service is fetched
    // below.
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    const Ref<SceneObject> window = SceneObject::Create("Window");
    for (int i = 0; i < k_BadgeCount; ++i)
    {
        const Ref<SceneObject> object = SceneObject::Create("Badge", window->transform());
        const Ref<PmrRedDot> badge = object->AddComponent<PmrRedDot>();
        badge->redDotType = RedDotType::Number;
        // All 1000 badges share one id, so a single Set concerns every one of them.
        badge->redDotId = "mail";
        badge->redDotValueText = object->AddComponent<Text>();
        badge->ListenRedDotData();
    }
    const Ref<IRedDotDataService> service = PmrDataSourceServiceLocator::redDotDataService();
    std::int32_t count = 2;
    service->Set("mail", count);
    for (auto _ : state)
    {
        // Runs from 2 to 99 and back to 2, so each value differs from the last and no pass sets an
        // unchanged count.
        count = count == 99 ? 2 : count + 1;
        service->Set("mail", count);
    }
    DestroyImmediate(window);
}

/// What a badge does at the least when its count changes: write the count and set its scale.
struct PlainBadge : Object
{
    virtual void Show(std::int32_t count)
    {
        // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run
        // out of room. No terminator is written; the returned end marks the length.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
        // Assigning into the existing string reuses its storage, so one or two digits need no
        // allocation.
        label->text.assign(digits, end);
        transform->setLocalScale(Vector3::one);
    }

    Ref<Text> label;
    Ref<Transform> transform;
};

void PlainBadgeCalls(benchmark::State& state)
{
    const Ref<SceneObject> window = SceneObject::Create("Window");
    std::vector<Ref<PlainBadge>> badges;
    for (int i = 0; i < k_BadgeCount; ++i)
    {
        const Ref<SceneObject> object = SceneObject::Create("Badge", window->transform());
        const Ref<PlainBadge> badge = New<PlainBadge>();
        badge->label = object->AddComponent<Text>();
        badge->transform = object->transform();
        badges.push_back(badge);
    }
    std::int32_t count = 2;
    for (auto _ : state)
    {
        // The same stepping as in RedDotSet, so both sides show the same run of counts.
        count = count == 99 ? 2 : count + 1;
        for (const Ref<PlainBadge>& badge : badges)
        {
            badge->Show(count);
        }
        benchmark::ClobberMemory();
    }
    DestroyImmediate(window);
}

PMR_COMPARE("RedDots/ASetHeardBy1000BadgesWhoseCountChanges", RedDotSet, PlainBadgeCalls,
            {.maxRatio = 3, .allocates = false});

} // namespace
} // namespace Palomir
