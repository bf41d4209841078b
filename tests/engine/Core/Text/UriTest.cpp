/*
 * Checks that Uri::Parse and ToString undo each other, and that escaping and the test for a
 * private connection hold at their edges. Parse gives nothing for text that is not an absolute
 * address.
 */
#include "engine/Core/Text/Uri.h"

#include <gmock/gmock.h>

namespace Engine {

TEST(Uri, TakesLinksApartAndPutsThemTogether) {
    // An empty authority and a missing one differ: "//" is written back for the first but not for
    // mailto, whose authority is nullopt.
    const std::pair<const char*, Uri> links[] = {
        {"app://?action=a&b=c", {"app", "", "", "action=a&b=c"}},
        {"app:///invite/?token=a/b:c", {"app", "", "/invite/", "token=a/b:c"}},
        {"https://host:80/a%20b?q#top?", {"https", "host:80", "/a%20b", "q", "top?"}},
        {"mailto:cat@home", {"mailto", std::nullopt, "cat@home"}},
    };
    for (const auto& [text, uri] : links) {
        EXPECT_EQ(Uri::Parse(text), uri) << text;
        EXPECT_EQ(uri.ToString(), text);
    }
    EXPECT_EQ(Uri::Parse("APP://")->scheme, "app");
}

TEST(Uri, RefusesWhatIsNotAbsolute) {
    for (const char* text : {"", "invite", "/a:b", "://host", "1a://host", "app://a b/", "app://a/\nb"})
        EXPECT_FALSE(Uri::Parse(text)) << text;
}

TEST(Uri, EscapesAndUnescapesUtf8) {
    EXPECT_EQ(Uri::Escape("ü &=~"), "%C3%BC%20%26%3D~");
    // A plus is not a space here, and decoding happens once: %2541 becomes %41, not A.
    EXPECT_EQ(Uri::Unescape("%c3%BC%20+%2541%F0%9F%90%88"), "ü +%41🐈");
    // One bad escape, or bytes that are not UTF-8, leaves the whole text as it was.
    for (const char* text : {"100%", "%4", "%zz", "%-1", "%FF", "%C3x", "%C0%AF"}) EXPECT_EQ(Uri::Unescape(text), text);
}

TEST(Uri, OnlyHttpsOrTheWebOfThisMachineIsPrivate) {
    // The host must match as a whole: one that merely begins with the loopback address is another
    // machine, and so is one with localhost before an @.
    for (const auto& [text, isPrivate] : {std::pair{"https://example.org/x", true},
                                          {"https://a:1", true},
                                          {"http://127.0.0.1:8080/", true},
                                          {"http://localhost", true},
                                          {"http://[::1]:9/", true},
                                          {"http://example.org", false},
                                          {"http://127.0.0.1.example.org", false},
                                          {"http://localhost@example.org", false},
                                          {"https:///x", false},
                                          {"ftp://127.0.0.1", false},
                                          {"file:///tmp", false}})
        EXPECT_EQ(Uri::Parse(text)->IsPrivateWeb(), isPrivate) << text;
}

}
