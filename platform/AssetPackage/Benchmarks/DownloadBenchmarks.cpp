/*
 * Compares the package downloader with a bare curl loop that fetches the same 200 bundles from a
 * loopback server. Both start each round with an empty cache folder. The curl side fetches file by
 * file and checks each digest against the manifest; the downloader side runs frames until the
 * operation is done, and also fails when the process has grown too much.
 */
#include "Base/IO/File.h"
#include "Base/Text/Format.h"
#include "BenchmarkSupport/Compare.h"
#include "ContentSupport/TestContent.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/FrameLoop.h"
#include "TestSupport/LoopbackServer.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>

using namespace Engine;
using namespace TestSupport;

namespace
{

constexpr int k_BundleCount = 200;
constexpr std::size_t k_BundleSize = 500'000;
constexpr int k_FilesAtOnce = 4;
// The bundles come to 200 * 500,000 = 100,000,000 bytes, so a downloader that held them all in
// memory would exceed this.
constexpr std::int64_t k_MaxMemoryGrowth = 32'000'000;
constexpr std::chrono::duration<float> k_FrameTime(1.0f / 60);

/// 100 MB on a loopback server, and a client that has the manifest and nothing else.
struct Site
{
    Site()
    {
        for (int index = 0; index < k_BundleCount; ++index)
        {
            // Each bundle repeats one byte value of its own, 0 to 199, so no two have the same
            // content.
            content.Add(Format("{0}.bin", index), std::string(k_BundleSize, static_cast<char>(index)));
        }
        manifest = content.Ship("1", BuiltinContent::KeyOnly);
        server.ServeFolder(content.serverFolder());
        package = content.Start(TestContent::Host(server.Url()));
        package->UpdatePackageManifestAsync("1")->WaitForCompletion();
    }

    void EmptyCache(benchmark::State& state) const
    {
        // Clearing the folder is not part of the measured time.
        state.PauseTiming();
        Directory::Delete(content.cacheFolder(), true);
        Directory::Create(content.cacheFolder());
        state.ResumeTiming();
    }

    TestContent content;
    LoopbackServer server;
    Ref<PackageManifest> manifest;
    Ref<ResourcePackage> package;
};

struct HashedFile
{
    std::FILE* file;
    EVP_MD_CTX* digest;
};

// Called by curl for each piece received, so the digest is ready without reading the file back.
// Curl takes a result other than the number of bytes it passed as a write error and ends the
// transfer, which is why the item count from fwrite is multiplied by size.
std::size_t StoreAndHash(char* data, std::size_t size, std::size_t count, void* target)
{
    const auto& [file, digest] = *static_cast<HashedFile*>(target);
    EVP_DigestUpdate(digest, data, size * count);
    return std::fwrite(data, size, count, file) * size;
}

/// Answers the digest of what it stored.
std::string Fetch(CURL* curl, const std::string& url, const std::string& path)
{
    HashedFile target = {std::fopen(path.c_str(), "wb"), EVP_MD_CTX_new()};
    EVP_DigestInit_ex(target.digest, EVP_sha256(), nullptr);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &StoreAndHash);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
    curl_easy_perform(curl);

    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    EVP_DigestFinal_ex(target.digest, digest.data(), &length);
    EVP_MD_CTX_free(target.digest);
    std::fclose(target.file);
    return ToHex({digest.data(), length});
}

/// Answers whether every file came back right.
bool FetchAll(const Site& site)
{
    // One handle serves all the files, so curl can keep the connection open between them.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    return std::ranges::all_of(site.manifest->bundles(), [&](const BundleInfo& bundle) {
        const std::string file = "/" + bundle.fileName();
        // A transfer that breaks off also shows here, as a digest that does not match.
        return Fetch(curl.get(), site.server.Url(file), site.content.cacheFolder() + file) == bundle.sha256;
    });
}

void PlainCurlLoop(benchmark::State& state)
{
    const Site site;
    for (auto _ : state)
    {
        site.EmptyCache(state);
        if (!FetchAll(site))
        {
            state.SkipWithError("A file came back wrong.");
            break;
        }
    }
}

/// Runs frames at the pace of a game, and answers by how much the process grew at most meanwhile.
std::int64_t RunFramesUntilDone(const PackageOperation& operation)
{
    const std::int64_t before = Application::GetMemoryUsage().resident;
    std::int64_t peak = before;
    // The step stands in both places so that the condition is always tested right after a frame.
    for (FrameLoop::Step(k_FrameTime.count()); !operation.isDone(); FrameLoop::Step(k_FrameTime.count()))
    {
        std::this_thread::sleep_for(k_FrameTime);
        peak = std::max(peak, Application::GetMemoryUsage().resident);
    }
    return peak - before;
}

void Downloader(benchmark::State& state)
{
    const Site site;
    FetchAll(site); // The server lives in this process, and what its threads take must not count as growth.
    for (auto _ : state)
    {
        site.EmptyCache(state);
        const auto downloader = site.package->CreateResourceDownloader(k_FilesAtOnce, 0);
        downloader->BeginDownload();
        const std::int64_t growth = RunFramesUntilDone(*downloader);
        if (downloader->currentDownloadCount() != k_BundleCount || growth >= k_MaxMemoryGrowth)
        {
            state.SkipWithError(Format("Memory grew by {0} bytes. {1}", growth, downloader->error()).c_str());
            break;
        }
    }
}

} // namespace

PMR_COMPARE("Download/200Bundles", Downloader, PlainCurlLoop, {.maxRatio = 1.5});
