/*
 * Runs a real HTTP or HTTPS server on the loopback address. Each request goes through State::Serve
 * on a server thread, which records it and holds it back while the server is silent. The test's
 * thread changes the answer and reads the requests under the same mutex.
 */
#include "tests/Support/LoopbackServer.h"

#include "tests/Support/Process.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

namespace Engine {

namespace {

constexpr char LoopbackHost[] = "127.0.0.1";

/// Its certificate is sound in every way but that no authority has signed it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(LoopbackHost), -1, -1, 0);
    // Naming the subject as issuer, and signing with the certificate's own key below, makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server's TLS context holds its own references, so both objects may be released on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so that a test can see a request that is still unanswered.
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        // Waiting gives up the mutex, so Answer and Requests can get in meanwhile.
        answered.wait(lock, [&] { return !isSilent; });
        response.status = status;
        response.set_content(body, "text/plain");
    }

    std::mutex mutex;
    std::condition_variable answered;
    std::vector<Request> requests;
    int status = 200;
    std::string body;
    bool isSilent = false;
    std::unique_ptr<httplib::Server> server;
    // Declared last, so it is destroyed first: the thread is joined while the server and the mutex
    // still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(EKind kind) : _state(std::make_unique<State>()) {
    _state->server = kind == EKind::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
    server.Get(".*", serve).Post(".*", serve);

    const int port = server.bind_to_any_port(LoopbackHost);
    if (port < 0) throw std::runtime_error("The loopback server found no port.");
    _url = fmt::format("{}://{}:{}", kind == EKind::Plain ? "http" : "https", LoopbackHost, port);
    // The port is already bound, so the URL holds before the thread runs.
    _state->listener = std::jthread([&server] { server.listen_after_bind(); });
    // A server that has not begun to listen would miss being stopped.
    Eventually([&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // Releases requests held back by StaySilent; otherwise their handlers would go on waiting and
    // the listener could not finish.
    Answer(503);
    _state->server->stop();
}

void LoopbackServer::Answer(int status, std::string body) {
    const std::scoped_lock lock(_state->mutex);
    _state->status = status;
    _state->body = std::move(body);
    _state->isSilent = false;
    _state->answered.notify_all();
}

void LoopbackServer::StaySilent() {
    const std::scoped_lock lock(_state->mutex);
    _state->isSilent = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}
