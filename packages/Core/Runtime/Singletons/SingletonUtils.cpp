/*
 * Puts plain singletons into the editor's hierarchy by giving each a child object under the
 * singleton root, with an inspector component that points weakly at the target. Views are found
 * again by searching the root's children, so there is no list of them to keep in step. Summaries
 * take another path, to the SingletonManagerSummary instance.
 */
#include "Core/Runtime/Singletons/SingletonUtils.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Singletons/SingletonManagerSummary.h"
#include "Engine/Application/Application.h"

namespace Palomir
{

PMR_REFLECT(SingletonEditorInspector, Behaviour)
{
}

namespace
{

void RemoveViews(FunctionRef<bool(const SingletonEditorInspector&)> isMatch)
{
    if (!Application::isEditor())
    {
        return;
    }
    for (const auto& view : SingletonBehaviourRoot::sceneObject()->GetComponentsInChildren<SingletonEditorInspector>())
    {
        if (isMatch(*view))
        {
            // The whole object goes, not just the component, because EditModeView made it for this
            // view alone.
            DestroyImmediate(view->sceneObject());
        }
    }
}

} // namespace

void SingletonEditorInspector::OnDrawGizmosSelected()
{
    if (const auto drawer = target().As<IPmrDebugDrawGizmos>())
    {
        drawer->OnDrawGizmosSelected(transform());
    }
}

void SingletonUtils::InitializeEditMode()
{
    if (Application::isEditor())
    {
        SingletonManagerSummary::Instance();
    }
}

void SingletonUtils::RegisterSummary(const Ref<ISingletonSummary>& summary)
{
    if (Application::isEditor())
    {
        SingletonManagerSummary::Instance()->AddSingletonManager(summary);
    }
}

void SingletonUtils::EditModeView(const Ref<Object>& target)
{
    EditModeView(target, target->GetType().name());
}

void SingletonUtils::EditModeView(const Ref<Object>& target, const std::string& name)
{
    if (Application::isEditor())
    {
        const auto view = SceneObject::Create(name, SingletonBehaviourRoot::sceneObject()->transform());
        view->AddComponent<SingletonEditorInspector>()->setTarget(target);
    }
}

void SingletonUtils::RemoveEditModeView(const Ref<Object>& target)
{
    // A view whose target has already died locks to null and no longer matches it; removal by name
    // still finds such a view.
    RemoveViews([&](const SingletonEditorInspector& view) { return view.target() == target; });
}

void SingletonUtils::RemoveEditModeView(const std::string& name)
{
    // Names need not be unique: targets of one type share the default name, and all their views go
    // together.
    RemoveViews([&](const SingletonEditorInspector& view) { return view.name() == name; });
}

} // namespace Palomir
