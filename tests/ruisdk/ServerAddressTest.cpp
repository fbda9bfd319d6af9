// SPDX-FileCopyrightText: 2026 Ostrand
// SPDX-License-Identifier: MIT
#include "delivery/ServerAddress.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace {

using namespace rui;

struct Address
{
    const char *host;
    const char *url;
};

class GoodAddress : public testing::TestWithParam<Address>
{};

TEST_P(GoodAddress, GivesTheAddressOfTheLogs)
{
    EXPECT_EQ(parseServerAddress(GetParam().host).url, GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, GoodAddress,
    testing::Values(
        Address{"collector.example.com", "https://collector.example.com:443/v1/logs"},
        Address{"collector.example.com:4318", "https://collector.example.com:4318/v1/logs"},
        Address{"collector.example.com/usage/", "https://collector.example.com:443/usage/v1/logs"},
        Address{"https://c.example.com:1/a/b", "https://c.example.com:1/a/b/v1/logs"},
        Address{"http://127.0.0.1:4318", "http://127.0.0.1:4318/v1/logs"},
        Address{"http://127.1.2.3", "http://127.1.2.3:80/v1/logs"},
        Address{"http://localhost:4318/", "http://localhost:4318/v1/logs"},
        Address{"http://[::1]:4318", "http://[::1]:4318/v1/logs"}));

TEST(ServerAddress, SaysWhetherItIsPlain)
{
    EXPECT_TRUE(parseServerAddress("http://localhost").isPlain);
    EXPECT_FALSE(parseServerAddress("https://localhost").isPlain);
    EXPECT_FALSE(parseServerAddress("localhost").isPlain);
}

struct Refusal
{
    const char *host;
    ruiResult result;
};

class BadAddress : public testing::TestWithParam<Refusal>
{};

TEST_P(BadAddress, IsRefused)
{
    try {
        parseServerAddress(GetParam().host);
        ADD_FAILURE() << "accepted";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.result(), GetParam().result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, BadAddress,
    testing::Values(Refusal{"http://collector.example.com", RUI_UNSUPPORTED},
                    Refusal{"http://10.0.0.1", RUI_UNSUPPORTED},
                    Refusal{"http://127.evil.example.com", RUI_UNSUPPORTED},
                    Refusal{"http://localhost.example.com", RUI_UNSUPPORTED},
                    Refusal{"http://[::2]", RUI_UNSUPPORTED},
                    Refusal{"ftp://127.0.0.1", RUI_UNSUPPORTED},
                    Refusal{"file:///etc/passwd", RUI_UNSUPPORTED},
                    Refusal{"http://127.0.0.1@evil.example.com", RUI_BAD_ARGUMENT},
                    Refusal{"https://user:secret@c.example.com", RUI_BAD_ARGUMENT},
                    Refusal{"https://c.example.com/?key=1", RUI_BAD_ARGUMENT},
                    Refusal{"https://c.example.com/#part", RUI_BAD_ARGUMENT},
                    Refusal{"two words", RUI_BAD_ARGUMENT},
                    Refusal{"c.example.com:99999", RUI_BAD_ARGUMENT},
                    Refusal{"https://", RUI_BAD_ARGUMENT}));

TEST(SameOrigin, IsSchemeHostAndPort)
{
    EXPECT_TRUE(isSameOrigin("https://a/x", "https://a:443/y"));
    EXPECT_FALSE(isSameOrigin("https://a/x", "http://a/x"));
    EXPECT_FALSE(isSameOrigin("https://a/x", "https://a:444/x"));
    EXPECT_FALSE(isSameOrigin("https://a/x", "https://b/x"));
    EXPECT_FALSE(isSameOrigin("https://a/x", ""));
}

} // namespace
