#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/Asset.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"
#include "Villager.h"

namespace Sample
{

using namespace Palomir;

/// The whole game: it reads out the news, sends the hero out with the map camera behind him, posts a few watches of
/// sentries one after another, and quits.
class Village : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override { StartRoutine(KeepWatch()); }

private:
    Routine KeepWatch()
    {
        EngineLog::Info(Format("News: {0}", Trim(m_News->text())));
        AssetPoolLoader::SpawnSceneObject(m_Pool, m_HeroTemplate, Bind(this, &Village::OnHeroSpawned));
        for (int watch = 0; watch < m_WatchCount; ++watch)
        {
            for (const std::string& post : m_Posts)
            {
                AssetPoolLoader::SpawnSceneObject(m_Pool, m_SentryTemplate, Bind(this, &Village::OnSentrySpawned),
                                                  post);
            }
            co_await WaitSeconds(m_WatchSeconds / 2.0f);
            ShowCamera();
            co_await WaitSeconds(m_WatchSeconds / 2.0f);
        }
        EngineLog::Info("The night is over");
        Application::Quit();
    }

    void OnHeroSpawned(const Ref<PooledAsset>& hero, const Value&) const
    {
        EngineLog::Info("The hero sets out to look for the wolves");
        m_Camera->SetFollowTarget(hero->transform());
        hero->GetBehaviour<Villager>()->SetOut(hero, "");
    }

    void OnSentrySpawned(const Ref<PooledAsset>& sentry, const Value& post) const
    {
        EngineLog::Info(Format("A {0} sentry takes the {1}", sentry->SpawnCount() == 1 ? "new" : "reused", post));
        sentry->GetBehaviour<Villager>()->SetOut(sentry, Format("  \"All is well at the {0}!\"", post));
    }

    void ShowCamera() const
    {
        Ref<Transform> hero;
        if (m_Camera->GetFollowTarget(hero))
        {
            const Vector3 camera = m_Camera->mainCameraTransform()->position();
            EngineLog::Info(Format("The map camera follows the hero to {0:F1} m, and looks down from ({1:F1}, {2:F1}, "
                                   "{3:F1})",
                                   hero->position().z, camera.x, camera.y, camera.z));
        }
    }

    Ref<TextAsset> m_News;
    Ref<RigMapCamera> m_Camera;
    std::string m_Pool;
    std::string m_HeroTemplate; ///< An asset path, as is the next.
    std::string m_SentryTemplate;
    std::vector<std::string> m_Posts;
    int m_WatchCount = 1;
    float m_WatchSeconds = 1.0f;
};

PMR_REFLECT(Village, Behaviour)
{
    PMR_FIELD(m_News);
    PMR_FIELD(m_Camera);
    PMR_FIELD(m_Pool);
    PMR_FIELD(m_HeroTemplate);
    PMR_FIELD(m_SentryTemplate);
    PMR_FIELD(m_Posts);
    PMR_FIELD(m_WatchCount);
    PMR_FIELD(m_WatchSeconds);
}

} // namespace Sample
