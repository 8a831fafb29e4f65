#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

/// A real HTTP server on a free port of 127.0.0.1, answering on its own threads from construction to destruction.
///
/// A request is answered by the route of its path, else from the served folder, else with 404. Routes may be changed
/// and the record read at any time. Destruction cuts short any reply that is still waiting.
class LoopbackServer
{
public:
    using Headers = std::map<std::string, std::string>;

    struct Request
    {
        std::string method;
        std::string path;   ///< Decoded, with its leading slash and without the query.
        std::string target; ///< The path and query as they were sent.
        Headers headers;    ///< Names are spelled as they were sent.
        std::string body;
    };

    struct Reply
    {
        int status = 200;
        std::string body;
        Headers headers;
        std::chrono::milliseconds delay{0};     ///< Real time before anything is sent.
        bool held = false;                      ///< Nothing is sent until Release() has been called.
        std::optional<size_t> cutAfter;         ///< Announces the whole body, but hangs up after this many bytes of it.
        bool honoursRange = true;               ///< Whether a Range header turns a 200 into a 206 or a 416.
        std::chrono::milliseconds dripEvery{0}; ///< Sends the body a byte at a time, with this pause before each.
    };

    /// Runs on a server thread, so it must not touch engine objects.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    int port() const;

    /// "http://127.0.0.1:<port>" followed by the path, which starts with a slash.
    std::string Url(std::string_view path = "") const;

    /// Serves the files below a folder, as they are at the time of each request.
    void ServeFolder(std::string folder);

    /// Gives every request for the path the same reply.
    void Route(std::string path, Reply reply);

    /// Gives the replies in turn, and then keeps giving the last.
    void RouteSequence(std::string path, std::vector<Reply> replies);

    void RouteHandler(std::string path, Handler handler);

    /// Answers the path with a 302 to another path or URL.
    void Redirect(std::string path, std::string location);

    /// Leaves the path to the served folder again.
    void RemoveRoute(const std::string& path);

    /// Lets held replies go, now and from now on.
    void Release();

    /// Every request so far, in order of arrival; one is recorded before it is answered.
    std::vector<Request> requests() const;

    size_t CountRequests(std::string_view path) const;

private:
    class Implementation;

    std::unique_ptr<Implementation> m_Implementation;
};

} // namespace TestSupport
