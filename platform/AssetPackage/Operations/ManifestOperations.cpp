/*
 * Finds a package's version, makes a version's manifest current and starts a package, as
 * operations that are run in steps. The first step calls `Begin`, which either finishes with what
 * the store has or sets up a fetch; later steps poll the fetch and, once it has arrived, call
 * `AfterFetch`. A start in web mode chains them: it fetches the key itself, then runs a version
 * request and a manifest update as operations of their own. An error that leaves a step is turned
 * into a failure by `PackageOperation::Advance`.
 */
#include "AssetPackage/Operations/ManifestOperations.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Operations/OperationQueue.h"
#include "AssetPackage/Storage/PackageStore.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Text/Strings.h"

#include <chrono>

namespace Engine
{
namespace
{

// Given to the fetches of the key, the version and the manifest separately, so a start in web mode
// can take longer than this in all.
constexpr int k_StartTimeoutSeconds = 60;
constexpr std::size_t k_MaxVersionLength = 128;

/// From the system's clock, which differs for every request even while the game's calendar is stopped.
std::string GetTimeTicks()
{
    return std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

FetchOperation::FetchOperation(Ref<PackageStore> store, int timeoutSeconds)
    : m_Store(std::move(store)), m_TimeoutSeconds(timeoutSeconds)
{
}

// Defined here because the header only declares `RemoteFetch`, and `unique_ptr` needs the whole
// type to delete it.
FetchOperation::~FetchOperation() = default;

void FetchOperation::Fetch(const std::string& fileName, std::string_view query)
{
    RemoteFetch::Plan plan = m_Store->PlanFetch(fileName, m_TimeoutSeconds, query);
    plan.accept = Bind(this, &FetchOperation::Accept);
    m_Fetch = std::make_unique<RemoteFetch>(std::move(plan));
}

PackageOperation::StepResult FetchOperation::Step()
{
    if (!m_Fetch)
    {
        Begin();
        // Also right when `Begin` has finished the operation: `Advance` makes no further step
        // unless the status is `Processing`.
        return StepResult::Continue;
    }

    if (!m_Fetch->Poll(isBlocking()))
    {
        setProgress(m_Fetch->progress());
    }
    else if (m_Fetch->error().empty())
    {
        AfterFetch();
    }
    else
    {
        // `Fail` takes its text by value, so the message outlives the fetch, which `OnFinished`
        // destroys within this call.
        Fail(m_Fetch->error());
    }
    return StepResult::Yield;
}

void FetchOperation::OnFinished()
{
    m_Fetch.reset();
}

RequestPackageVersionOperation::RequestPackageVersionOperation(Ref<PackageStore> store, bool appendTimeTicks,
                                                               int timeoutSeconds)
    : FetchOperation(std::move(store), timeoutSeconds), m_AppendTimeTicks(appendTimeTicks)
{
}

void RequestPackageVersionOperation::Begin()
{
    store()->RequireOpen();
    if (store()->canDownload())
    {
        Fetch(PackageFiles::GetVersionName(store()->packageName()), m_AppendTimeTicks ? GetTimeTicks() : std::string());
        return;
    }
    m_PackageVersion = store()->builtinVersion();
    Succeed();
}

void RequestPackageVersionOperation::Accept(const Bytes& file)
{
    // Counts bytes, before any decoding: 128 pass, 129 are refused.
    if (file.size() > k_MaxVersionLength)
    {
        throw FormatError("The reply is too long to be a version.");
    }
    // The version becomes part of the manifest's file name, hence the name check. When that
    // raises, nothing is assigned and the version stays empty.
    m_PackageVersion = PackageFiles::CheckName(Trim(DecodeTextFile(file)), "version");
}

UpdatePackageManifestOperation::UpdatePackageManifestOperation(Ref<PackageStore> store, std::string version,
                                                               int timeoutSeconds)
    : FetchOperation(std::move(store), timeoutSeconds), m_Version(std::move(version))
{
}

void UpdatePackageManifestOperation::Begin()
{
    store()->RequireOpen();
    const Ref<PackageManifest> current = m_Version.empty() ? store()->RequireManifest() : store()->manifest();
    if (m_Version.empty() || (current && current->version() == m_Version))
    {
        Succeed();
        return;
    }

    const std::string fileName = PackageFiles::GetManifestName(store()->packageName(), m_Version);
    // The built-in version is read from its built-in path even when downloading is possible.
    // Without downloads, every other version is looked for there too.
    if (store()->canDownload() && m_Version != store()->builtinVersion())
    {
        Fetch(fileName);
        return;
    }
    Accept(File::ReadAllBytes(store()->GetBuiltinPath(fileName)));
    Succeed();
}

void UpdatePackageManifestOperation::Accept(const Bytes& file)
{
    store()->Activate(file, m_Version);
}

InitializationOperation::InitializationOperation(Ref<PackageStore> store)
    : FetchOperation(std::move(store), k_StartTimeoutSeconds)
{
}

void InitializationOperation::Begin()
{
    store()->Open();
    if (store()->parameters().playMode == AssetPackagePlayMode::WebPlayMode)
    {
        Fetch(PackageFiles::GetKeyName(store()->packageName()));
        return;
    }
    store()->LoadLocalState();
    Succeed();
}

void InitializationOperation::Accept(const Bytes& file)
{
    store()->setKey(PublicKey::FromPem(AsText(file)));
    // With the store as its owner, the request is aborted together with the package.
    m_VersionRequest = OperationQueue::Instance().Start(
        New<RequestPackageVersionOperation>(store(), true, k_StartTimeoutSeconds), store().Get());
}

void InitializationOperation::AfterFetch()
{
    // The update is started once, when the version is known; until then the second condition is
    // skipped. A failure of either operation becomes this one's through `Await`.
    if (!m_ManifestUpdate && Await(*m_VersionRequest))
    {
        m_ManifestUpdate = OperationQueue::Instance().Start(
            New<UpdatePackageManifestOperation>(store(), m_VersionRequest->packageVersion(), k_StartTimeoutSeconds),
            store().Get());
    }
    if (m_ManifestUpdate && Await(*m_ManifestUpdate))
    {
        Succeed();
    }
}

} // namespace Engine
