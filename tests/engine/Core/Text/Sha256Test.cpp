/*
 * Compares Sha256 with known digests in lower-case hex, for lengths chosen around its blocks of 64
 * bytes.
 */
#include "engine/Core/Text/Sha256.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Sha256Test, DigestsAsSha256sumPrintsThemAcrossTheEdgesOfABlock) {
    struct Case {
        std::string bytes;
        const char* digest;
    };
    // At 56 bytes the padding and length no longer fit and spill into a second block; 64 bytes
    // fill a block, so the padding takes one of its own.
    for (const Case& each : {
             Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                  "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
             Case{std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
             Case{std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         })
        EXPECT_EQ(Sha256(each.bytes), each.digest) << each.bytes.size() << " bytes";
}

}
