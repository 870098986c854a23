#pragma once

namespace fake_jira {

struct SavedFilters;

/// Saved filters made from a number, the same ones every time, for a site whose filter
/// list scrolls: queries the store can run, the demo user's own or shared by alex by turn,
/// every third of the demo user's starred.
struct FilterSeed
{
    /// Adds filters until the site holds `total` (fewer keeps the hand-written ones).
    static void add(SavedFilters &filters, int total);

    /// Every how many generated filters one is alex's, and one of the demo user's is starred.
    static constexpr int kSharedEvery = 4;
    static constexpr int kStarredEvery = 3;
};

} // namespace fake_jira
