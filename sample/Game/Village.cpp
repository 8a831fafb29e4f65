#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/Asset.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"
#include "Sentry.h"

namespace Sample
{

using namespace Palomir;

/// The whole game: it reads out the news, posts a few watches of sentries one after another, and quits.
class Village : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override { StartRoutine(KeepWatch()); }

private:
    Routine KeepWatch()
    {
        EngineLog::Info(Format("News: {0}", Trim(m_News->text())));
        for (int watch = 0; watch < m_WatchCount; ++watch)
        {
            for (const std::string& post : m_Posts)
            {
                AssetPoolLoader::SpawnSceneObject(m_Pool, m_SentryTemplate, Bind(this, &Village::OnSentrySpawned),
                                                  post);
            }
            co_await WaitSeconds(m_WatchSeconds);
        }
        EngineLog::Info("The night is over");
        Application::Quit();
    }

    void OnSentrySpawned(const Ref<PooledAsset>& sentry, const Value& post) const
    {
        EngineLog::Info(Format("A {0} sentry takes the {1}", sentry->SpawnCount() == 1 ? "new" : "reused", post));
        sentry->GetBehaviour<Sentry>()->BeginPatrol(sentry, post.Get<std::string>());
    }

    Ref<TextAsset> m_News;
    std::string m_Pool;
    std::string m_SentryTemplate; ///< An asset path.
    std::vector<std::string> m_Posts;
    int m_WatchCount = 1;
    float m_WatchSeconds = 1.0f;
};

PMR_REFLECT(Village, Behaviour)
{
    PMR_FIELD(m_News);
    PMR_FIELD(m_Pool);
    PMR_FIELD(m_SentryTemplate);
    PMR_FIELD(m_Posts);
    PMR_FIELD(m_WatchCount);
    PMR_FIELD(m_WatchSeconds);
}

} // namespace Sample
