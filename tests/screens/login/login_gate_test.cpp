#include "screens/login/common/login_gate.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginGate, OnePassAtATimeAndTheGateOpensWhenItIsDropped)
{
    LoginGate gate;
    auto first = gate.tryEnter();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(gate.isBusy());
    EXPECT_EQ(gate.tryEnter(), nullptr) << "a second login waits for the first";
    first.reset();
    EXPECT_FALSE(gate.isBusy());
    EXPECT_NE(gate.tryEnter(), nullptr);
}

// A login's coroutine can end after the app has let its gate go; dropping its
// pass then must not write into the freed gate (the sanitizer build sees it).
TEST(LoginGate, APassThatOutlivesItsGateIsDroppedSafely)
{
    auto gate = std::make_unique<LoginGate>();
    auto pass = gate->tryEnter();
    ASSERT_NE(pass, nullptr);
    gate.reset();
    pass.reset();
}

} // namespace
