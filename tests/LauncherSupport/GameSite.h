#pragma once

#include "ContentSupport/TestContent.h"
#include "TestSupport/LoopbackServer.h"

#include <map>

namespace TestSupport
{

/// All that a start-up talks to: a packed application, and a server with an entry service, a log-point endpoint and
/// signed content. As made, it lets the launcher reach the updater in host mode.
///
/// The updater is the code package of Framework's tests, which does what the configuration's "test." keys say.
class GameSite : public TestContent
{
public:
    using Settings = std::map<std::string, std::string>;

    static constexpr const char* k_EntryPath = "/entry";
    static constexpr const char* k_LogPointPath = "/point";
    static constexpr const char* k_ManifestPath = "/Android/DefaultPackage_1.manifest";
    /// What the updater logs as soon as any of its code runs.
    static constexpr const char* k_CodeRanLine = "updater code is running";

    /// Publishes version "1" with this code file as the updater.
    explicit GameSite(Engine::Bytes updater);

    /// Writes `config` into the application and makes `entry` the entry service's reply.
    void Deploy();
    LoopbackServer::Reply EntryReply() const;
    /// Replaces the updater's file of the content, scrambled with the default seed.
    void SetUpdater(Engine::Bytes code);

    std::string appFolder() const { return folder().PathOf("Streaming"); }
    /// The request path of the bundle that holds the updater of version "1".
    const std::string& updaterBundlePath() const { return m_UpdaterBundlePath; }
    /// The same bundle with one bit flipped in the last byte of the code, which would still load.
    std::string ReadAlteredUpdaterBundle() const;

    LoopbackServer server;
    Settings config;
    Settings entry;

private:
    std::string m_UpdaterBundlePath;
};

} // namespace TestSupport
