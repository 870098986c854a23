/*
 * Checks that a swipe hint is due while its stored flag is missing or true, and no longer once
 * played() has stored false. The shared store plays the device.
 */
#include "core_widgets/show_case/swipe_hint.h"

#include "support/memory_key_value_store.h"

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("certificate_manager_tile_showcase");

TEST(SwipeHint, PlaysUntilItHasPlayedOnceOnTheDevice)
{
    MemoryKeyValueStore store;
    SwipeHint first(store), second(store);
    first.setProperty("preferenceKey", kKey);
    second.setProperty("preferenceKey", kKey);
    // Nothing is due before read() has looked at the store.
    EXPECT_FALSE(first.due());
    // Both tiles built before the flag is stored play the hint.
    EXPECT_TRUE(first.read());
    EXPECT_TRUE(second.read());
    first.played();
    // The flag means "still to be shown", so false records a hint that has played.
    EXPECT_EQ(store.value(kKey), std::optional<QVariant>(false));

    SwipeHint later(store);
    later.setProperty("preferenceKey", kKey);
    EXPECT_FALSE(later.read());
    EXPECT_FALSE(later.due());
}

TEST(SwipeHint, AStoredTrueStillPlays)
{
    MemoryKeyValueStore store;
    store.setValue(kKey, true);
    SwipeHint hint(store);
    hint.setProperty("preferenceKey", kKey);
    EXPECT_TRUE(hint.read());
}

} // namespace
