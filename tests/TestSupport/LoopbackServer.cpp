/*
 * Runs an HTTP server whose requests for any path all pass through one function, Answer. It
 * records the request, picks and runs a handler, narrows the reply to a requested range, waits
 * until the reply is due and hands it to httplib. Server threads and the public methods share the
 * routes, folder, record and flags under one mutex, and a condition variable wakes waiting replies
 * on release or shutdown.
 */
#include "TestSupport/LoopbackServer.h"

#include "TestSupport/TemporaryFolder.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace TestSupport
{
namespace
{

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

constexpr const char* Host = "127.0.0.1";
// A worker stays busy while its reply is held, delayed or dripped, so the pool needs room for many
// at once.
constexpr size_t WorkerCount = 32;

Reply ReplyWithFile(const std::string& folder, const Request& request)
{
    // Normalising an absolute path drops each ".." that would climb above the root: "/../secret"
    // becomes "/secret", then "secret". The root has to go, because joining an absolute path would
    // replace the folder.
    const std::filesystem::path relative = std::filesystem::path(request.path).lexically_normal().relative_path();
    const std::filesystem::path file = folder / relative;
    if (folder.empty() || !request.path.starts_with('/') || !std::filesystem::is_regular_file(file))
    {
        return {.status = 404};
    }
    return {.body = ReadFile(file)};
}

/// Narrows a reply to a range, in which -1 stands for a bound that was left out.
void ApplyRange(Reply& reply, httplib::Range range)
{
    // With a body of 10 bytes, "7-" arrives as (7, -1) and gives 7 to 9, while "-2" arrives as
    // (-1, 2) and gives 8 to 9. "10-" gives first 10 and last 9, hence a 416. A suffix longer than
    // the body yields all of it.
    const ssize_t size = std::ssize(reply.body);
    const bool isSuffix = range.first < 0;
    const ssize_t first = isSuffix ? std::max<ssize_t>(size - range.second, 0) : range.first;
    const ssize_t last = isSuffix || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
    if (first > last)
    {
        reply.status = 416;
        reply.headers["Content-Range"] = fmt::format("bytes */{}", size);
        reply.body.clear();
        return;
    }
    reply.status = 206;
    reply.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", first, last, size);
    reply.body = reply.body.substr(first, last - first + 1);
}

void Send(Reply reply, httplib::Response& response)
{
    reply.headers.try_emplace("Content-Type", "application/octet-stream");
    response.status = reply.status;
    if (reply.cutAfter)
    {
        // Returning false ends the transfer short of the announced length, so the client sees a
        // broken connection. A cut beyond the body's end sends the whole body first.
        const auto sendAndHangUp = [sent = reply.body.substr(0, *reply.cutAfter)](size_t, size_t, auto& sink) {
            sink.write(sent.data(), sent.size());
            return false;
        };
        response.set_content_provider(reply.body.size(), "", sendAndHangUp);
    }
    else if (reply.dripEvery.count() > 0)
    {
        // The size is taken before the body moves into the closure. The library calls the provider
        // again with a growing offset until that many bytes are sent, one for each call.
        const size_t size = reply.body.size();
        const auto drip = [body = std::move(reply.body), pause = reply.dripEvery](size_t offset, size_t, auto& sink) {
            std::this_thread::sleep_for(pause);
            return sink.write(&body[offset], 1);
        };
        response.set_content_provider(size, "", drip);
    }
    else
    {
        response.body = std::move(reply.body);
    }
    // Assigned last, to replace the empty Content-Type that set_content_provider puts in the
    // response.
    response.headers = {reply.headers.begin(), reply.headers.end()};
}

} // namespace

class LoopbackServer::Implementation
{
public:
    Implementation();
    ~Implementation();

    int port = 0;

    std::mutex mutex; ///< Guards the fields of this group.
    std::condition_variable changed;
    std::map<std::string, Handler> routes;
    std::string folder;
    std::vector<Request> requests;
    bool isReleased = false;
    bool isStopping = false;

private:
    void Bind();
    void Answer(const httplib::Request& received, httplib::Response& response);
    Handler RecordAndRoute(const Request& request);
    void WaitUntilDue(const Reply& reply);

    httplib::Server m_Server;
    int m_Socket = -1;
    std::thread m_Listener;
};

LoopbackServer::Implementation::Implementation()
{
    // A proxy named in the environment could not reach this machine's loopback.
    setenv("no_proxy", Host, 1);

    const httplib::Server::Handler answer = [this](const auto& request, auto& response) { Answer(request, response); };
    m_Server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    m_Server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    // An idle connection would hold up stopping.
    m_Server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    Bind();

    m_Listener = std::thread([this] { m_Server.listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!m_Server.is_running())
    {
        std::this_thread::yield();
    }
}

// The flag is set under the mutex so that no worker can miss it between testing its condition and
// going to sleep. Waiting workers must be woken before the join, since the listener ends only once
// they have finished.
LoopbackServer::Implementation::~Implementation()
{
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_all();
    m_Server.stop();
    m_Listener.join();
}

void LoopbackServer::Implementation::Bind()
{
    // The callback serves to learn the descriptor, on which listen is called a second time below
    // to raise the backlog.
    m_Server.set_socket_options([this](int socket) { m_Socket = socket; });
    port = m_Server.bind_to_any_port(Host);
    // The library's backlog of five would make a burst of connections wait a second for their retry.
    if (port < 0 || listen(m_Socket, SOMAXCONN) != 0)
    {
        throw std::runtime_error("Cannot listen on a loopback port");
    }
}

void LoopbackServer::Implementation::Answer(const httplib::Request& received, httplib::Response& response)
{
    const Request request{.method = received.method,
                          .path = received.path,
                          .target = received.target,
                          .headers = {received.headers.begin(), received.headers.end()},
                          .body = received.body};
    // The handler runs after RecordAndRoute has let go of the mutex, so a slow one does not block
    // other requests, and one that calls this server's methods does not deadlock.
    Reply reply = RecordAndRoute(request)(request);

    // Taken away from the library, which would apply them to every reply, errors included.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(received).ranges, {});
    // A request for several ranges gets the whole body with its 200.
    if (reply.honoursRange && reply.status == 200 && ranges.size() == 1)
    {
        ApplyRange(reply, ranges.front());
    }
    WaitUntilDue(reply);
    Send(std::move(reply), response);
}

LoopbackServer::Handler LoopbackServer::Implementation::RecordAndRoute(const Request& request)
{
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    const auto route = routes.find(request.path);
    // Either way the result holds copies made under the lock, so a later change of route or folder
    // leaves this request alone.
    return route != routes.end() ? route->second : std::bind_front(ReplyWithFile, folder);
}

void LoopbackServer::Implementation::WaitUntilDue(const Reply& reply)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return isStopping || isReleased || !reply.held; });
    // The delay starts after the hold has ended: a held reply with a delay of 50 ms leaves 50 ms
    // after Release(). Release() does not shorten a delay, only stopping does.
    changed.wait_for(lock, reply.delay, [&] { return isStopping; });
}

LoopbackServer::LoopbackServer() : m_Implementation(std::make_unique<Implementation>())
{
}

// Defined here because unique_ptr needs the complete Implementation to delete it.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::port() const
{
    return m_Implementation->port;
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return fmt::format("http://{}:{}{}", Host, port(), path);
}

void LoopbackServer::ServeFolder(std::string folder)
{
    const std::lock_guard lock(m_Implementation->mutex);
    m_Implementation->folder = std::move(folder);
}

void LoopbackServer::Route(std::string path, Reply reply)
{
    RouteSequence(std::move(path), {std::move(reply)});
}

void LoopbackServer::RouteSequence(std::string path, std::vector<Reply> replies)
{
    // Shared, because each request runs its own copy of the handler.
    const auto script = std::make_shared<const std::vector<Reply>>(std::move(replies));
    const auto turn = std::make_shared<std::atomic<size_t>>(0);
    // With two replies the turns 0, 1, 2, 3 pick the entries 0, 1, 1, 1. The counter is atomic
    // because handlers run concurrently outside the mutex. The list needs at least one reply, or
    // at() throws when the path is requested.
    RouteHandler(std::move(path),
                 [script, turn](const Request&) { return script->at(std::min((*turn)++, script->size() - 1)); });
}

void LoopbackServer::RouteHandler(std::string path, Handler handler)
{
    const std::lock_guard lock(m_Implementation->mutex);
    m_Implementation->routes[std::move(path)] = std::move(handler);
}

void LoopbackServer::Redirect(std::string path, std::string location)
{
    Route(std::move(path), {.status = 302, .headers = {{"Location", std::move(location)}}});
}

void LoopbackServer::RemoveRoute(const std::string& path)
{
    const std::lock_guard lock(m_Implementation->mutex);
    m_Implementation->routes.erase(path);
}

void LoopbackServer::Release()
{
    const std::lock_guard lock(m_Implementation->mutex);
    m_Implementation->isReleased = true;
    m_Implementation->changed.notify_all();
}

std::vector<Request> LoopbackServer::requests() const
{
    const std::lock_guard lock(m_Implementation->mutex);
    return m_Implementation->requests;
}

// Compares the path without its query, so a request for "/echo?a=1" counts towards "/echo".
size_t LoopbackServer::CountRequests(std::string_view path) const
{
    const std::lock_guard lock(m_Implementation->mutex);
    return std::ranges::count(m_Implementation->requests, path, &Request::path);
}

} // namespace TestSupport
