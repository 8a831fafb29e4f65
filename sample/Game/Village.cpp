#include "Archery.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/Asset.h"
#include "MailWindow.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"
#include "SceneSystem/Runtime/Navigation/NavMeshDynamicBuilder.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Runtime/FMT/FMTParser.h"
#include "TextSystem/Runtime/FMT/FMTUserContext.h"
#include "Villager.h"

namespace Sample
{

using namespace Palomir;

/// The whole game: it reads out the news, sends the hero out with the map camera behind him, lays the village's paths
/// and sends the miller along them, posts a few watches of sentries one after another, and once the miller is home, the
/// arrow has landed and the letters are read, says how the night went and quits.
class Village : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override
    {
        SetUpDawnText();
        StartRoutine(KeepWatch());
    }

private:
    Routine KeepWatch()
    {
        EngineLog::Info(Format("News: {0}", Trim(m_News->text())));
        AssetPoolLoader::SpawnSceneObject(m_Pool, m_HeroTemplate, Bind(this, &Village::OnHeroSpawned));

        // The map's builder makes the walkable surface from the tagged meshes of the areas open so far.
        const Ref<NavMeshDynamicBuilder> paths = NavMeshDynamicBuilder::s_Instance();
        paths->UpdateNavMesh(m_OpenArea, nullptr);
        co_await paths->asyncOperation;
        AssetPoolLoader::SpawnSceneObject(m_Pool, m_MillerTemplate, Bind(this, &Village::OnMillerSpawned));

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
        // The player's clock follows wall time, so on a slow device the miller, the arrow or the letters may still be
        // on their way when the watches are over.
        co_await WaitUntil(Bind(this, &Village::IsQuiet));
        const auto watches = New<FMTUserContext>();
        watches->userInt = m_WatchCount;
        EngineLog::Info(New<FMTParser>(m_Text)->Parse(m_Dawn, "Village", watches));
        Application::Quit();
    }

    /// The village's own formatter: the group "Village" answers `|watches|` and `|posts|`, and the global formatter's
    /// own group "Village", when the text settings give it one, answers the other tokens.
    void SetUpDawnText()
    {
        const auto group = New<FMTObjectPatternParser>("Village");
        group->RegisterReplaceFunc("watches", Ref<FMTStyle>(), &Village::WriteWatches, FMTEvalFunc());
        group->RegisterReplaceFunc("posts", Ref<FMTStyle>(), Bind(this, &Village::WritePosts), FMTEvalFunc());
        m_Text = New<LocalFMT>();
        m_Text->RegisterReplaceFunc("Village", group);
        m_Text->SetFallbacks({GlobalFMT::Instance()});
    }

    /// The number that the parse's user context carries.
    static void WriteWatches(std::optional<std::string_view>, FMTParserContext& context, FMTOutput& output)
    {
        output.Append(context.userContext()->userInt);
    }

    /// The posts, as "the gate and the mill"; the argument, when there is one, goes before each.
    void WritePosts(std::optional<std::string_view> adjective, FMTParserContext&, FMTOutput& output) const
    {
        for (std::size_t index = 0; index < m_Posts.size(); ++index)
        {
            if (index > 0)
            {
                output.Append(index + 1 == m_Posts.size() ? " and " : ", ");
            }
            output.Append("the ");
            if (adjective && !adjective->empty())
            {
                output.Append(*adjective, " ");
            }
            output.Append(m_Posts[index]);
        }
    }

    void OnHeroSpawned(const Ref<PooledAsset>& hero, const Value&) const
    {
        EngineLog::Info("The hero sets out to look for the wolves");
        m_Camera->SetFollowTarget(hero->transform());
        hero->GetBehaviour<Villager>()->SetOut(hero, "");
    }

    void OnMillerSpawned(const Ref<PooledAsset>& miller, const Value&)
    {
        EngineLog::Info("The miller takes the path to the well");
        m_Miller = miller;
        miller->GetBehaviour<Villager>()->SetOut(miller, "");
    }

    /// Once the miller has reached the end of his path he goes back to the pool; the arrow and the letters are the
    /// archer's and the mail window's.
    bool IsQuiet() const { return m_Miller && !m_Miller->isSpawned() && IsTheShotOver() && MailWindow::isRead(); }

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
    std::string m_MillerTemplate;
    std::int32_t m_OpenArea = 1; ///< The surface covers the tagged meshes of this area and those below it.
    std::vector<std::string> m_Posts;
    int m_WatchCount = 1;
    float m_WatchSeconds = 1.0f;
    std::string m_Dawn; ///< Said at the end, in the formatting language.
    Ref<LocalFMT> m_Text;
    Ref<PooledAsset> m_Miller;
};

PMR_REFLECT(Village, Behaviour)
{
    PMR_FIELD(m_News);
    PMR_FIELD(m_Camera);
    PMR_FIELD(m_Pool);
    PMR_FIELD(m_HeroTemplate);
    PMR_FIELD(m_SentryTemplate);
    PMR_FIELD(m_MillerTemplate);
    PMR_FIELD(m_OpenArea);
    PMR_FIELD(m_Posts);
    PMR_FIELD(m_WatchCount);
    PMR_FIELD(m_WatchSeconds);
    PMR_FIELD(m_Dawn);
}

} // namespace Sample
