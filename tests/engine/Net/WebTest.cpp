/*
 * Sends real requests to a loopback server and checks both what the server received and what the
 * caller got back. Web::Send returns a task that completes only as frames are stepped, so the
 * tests go through Exchange or StepUntil instead of blocking on the result. The server's prepared
 * answer or its silence decides how an exchange ends, and its request log proves what was really
 * sent.
 */
#include "engine/Net/Web.h"

#include "engine/Core/Storage/Files.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/LoopbackServer.h"
#include "tests/Support/Process.h"

namespace Engine {

using testing::HasSubstr;

class WebTest : public EngineTest {
protected:
    // The frame is stepped before the condition is checked, since an answer reaches its task
    // through the frame loop.
    static bool StepUntil(const std::function<bool()>& holds) {
        return Eventually([&] {
            StepFrames();
            return holds();
        });
    }

    // Even a request that is refused must still be pending right after Send, so callers see one
    // order of events for success and failure.
    WebResponse Exchange(WebRequest request) {
        const Task<WebResponse> task = Web::Send(*this, std::move(request));
        EXPECT_TRUE(task.IsPending());
        StepUntil([&] { return !task.IsPending(); });
        return task.Result();
    }

    LoopbackServer server;
};

TEST_F(WebTest, PostsItsBodyAndHeadersAndBringsBackTheAnswer) {
    // The explicit length of 13 bytes keeps what follows the zero byte; without it the string
    // would end there. The accented letter takes two bytes in UTF-8.
    const std::string body("{\"caf\u00e9\":\0 1}", 13);
    server.Answer(201, "Thanks");

    const WebResponse response = Exchange({.url = server.Url() + "/feedback",
                                           .body = body,
                                           .headers = {{"Api-Key", "key"}, {"Content-Type", "application/json"}}});

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.body, "Thanks");
    const LoopbackServer::Request received = server.Requests().at(0);
    EXPECT_EQ(received.method + " " + received.path, "POST /feedback");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.headers.at("Api-Key"), "key");
    EXPECT_EQ(received.headers.at("Content-Type"), "application/json");
}

TEST_F(WebTest, AStatusOtherThanSuccessIsAProtocolError) {
    // 302 is among the errors because a redirect is handed back to the caller with its own status
    // and body, not followed.
    for (const int status : {302, 404, 500}) {
        server.Answer(status, "Sorry");
        const WebResponse response = Exchange({server.Url()});

        EXPECT_EQ(response.result, EWebResult::ProtocolError);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "Sorry");
        EXPECT_EQ(server.Requests().back().method, "GET");
    }
}

TEST_F(WebTest, RefusesWhatIsNotSafeToSend) {
    const LoopbackServer impostor(LoopbackServer::EKind::SelfSigned);
    Files::Replace(folder / "private", "text");
    const std::pair<WebRequest, std::string> cases[] = {
        {{impostor.Url()}, "certificate"},
        {{"file://" + (folder / "private").string()}, "not supported"},
        {{.url = server.Url(), .headers = {{"Api-Key", "key\r\nAdmin: yes"}}}, "line break"},
    };

    for (const auto& [request, reason] : cases) {
        const WebResponse response = Exchange(request);
        EXPECT_EQ(response.result, EWebResult::ConnectionError);
        EXPECT_THAT(response.error, HasSubstr(reason));
    }
    // The refusals must come before any request is delivered, so neither server may have logged
    // one.
    EXPECT_TRUE(impostor.Requests().empty() && server.Requests().empty());
}

TEST_F(WebTest, GivesUpOnASilentServer) {
    server.StaySilent();
    const WebResponse response = Exchange({.url = server.Url(), .timeoutSeconds = 0.1f});

    EXPECT_EQ(response.result, EWebResult::ConnectionError);
    EXPECT_THAT(response.error, testing::ContainsRegex("timed out|timeout"));
}

TEST_F(WebTest, ARequestEndsWithItsOwnerAndLeavesOthersAlone) {
    server.StaySilent();
    auto owner = std::make_unique<Object>();
    const Task<WebResponse> dropped = Web::Send(*owner, {server.Url()});
    const Task<WebResponse> kept = Web::Send(*this, {server.Url()});
    // Both requests must have arrived before the owner goes, or the test could pass by dropping
    // one that was still unsent.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));

    owner.reset();
    server.Answer(200);

    // Destroying the owner cancels its task at once, without a frame in between.
    EXPECT_EQ(dropped.Status(), ETaskStatus::Cancelled);
    ASSERT_TRUE(StepUntil([&] { return !kept.IsPending(); }));
    EXPECT_TRUE(kept.Result().IsSuccess());
}

}
