#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/// The rules of an issue list's scrolling: when the next page is asked for,
/// and what the position counter and its scroll-to-top button show.
namespace list_position {

/// Logical pixels before the end at which scrolling on asks for the next page.
constexpr qreal kNearEnd = 100;
/// The scroll-to-top button shows once the last visible item's index is above this.
constexpr int kScrollToTopAfter = 10;

/// One scroll update: where the list was, where it is and its largest position.
struct ScrollUpdate
{
    qreal previous = 0;
    qreal position = 0;
    qreal largest = 0;
};

/// Whether the update asks for the next page (only while the list has more):
/// rows that do not fill the view, standing at the bottom edge, or scrolling
/// towards the end within kNearEnd of it. Scrolling back never does.
bool asksNextPage(const ScrollUpdate &update, bool hasMore);

/// Whether the host's header is hidden after the update: scrolling on past the
/// top hides it, scrolling back (or standing at the top) shows it again, and a
/// move that does neither keeps what it was.
bool headerHidden(const ScrollUpdate &update, bool hiddenBefore);

/// What the overlay shows for the last visible index and the list's total.
struct Counter
{
    /// No total yet (always on Cloud): neither the counter nor the button.
    bool shown = false;
    bool scrollToTop = false;
    /// The one-based position shown, never above the total.
    qint64 position = 0;
    qint64 total = 0;
    bool operator==(const Counter &) const = default;
};

Counter counterFor(int lastVisibleIndex, std::optional<qint64> total);

} // namespace list_position
