/*
 * Checks which strings the URL opener accepts as web addresses, and that opening a good one still
 * reports false here.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/UrlOpener.h"

namespace {

TEST(UrlOpener, OnlyPlainWebAddressesAreHandedOn) {
    struct Case {
        const char* url;
        bool web;
    };
    // Two rows carry a correct scheme but no host, so a check of the prefix alone would fail the
    // table.
    const Case kCases[] = {
        {"https://example.org/page?id=a.b", true},
        {"http://example.org", true},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},       // a blank would split a command line
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/$(id)`x`", false},
        {"", false},
    };
    // The address is streamed into the message because one assertion serves the whole table.
    for (const Case& c : kCases) EXPECT_EQ(eng::UrlOpener::IsWebAddress(c.url), c.web) << c.url;
    eng::Application app;
    // Without a desktop window nothing is started, whatever the address.
    EXPECT_FALSE(eng::UrlOpener::OpenURL("https://example.org"));
}

}  // namespace
