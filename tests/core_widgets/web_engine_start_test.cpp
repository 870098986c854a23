#include "core_widgets/web_engine/web_engine_start.h"

#include <gtest/gtest.h>

namespace {

TEST(WebEngineStart, AsRootTheSandboxIsOffAndTheGivenSwitchesStay)
{
    struct Case
    {
        const char *given;
        bool root;
        const char *flags;
    };
    const Case cases[] = {
        {"", false, ""},
        {"--use-fake-device-for-media-stream", false, "--use-fake-device-for-media-stream"},
        {"", true, "--no-sandbox"},
        {" --use-fake-device-for-media-stream ", true, "--use-fake-device-for-media-stream --no-sandbox"},
        {"--no-sandbox --use-fake-device-for-media-stream", true, "--no-sandbox --use-fake-device-for-media-stream"},
        {"--no-sandboxing", true, "--no-sandboxing --no-sandbox"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WebEngineStart::chromiumFlags(c.given, c.root), QByteArray(c.flags)) << c.given << " " << c.root;
}

} // namespace
