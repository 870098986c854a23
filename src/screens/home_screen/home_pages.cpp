/*
 * Maps the shell's pages to positions in the bar or the rail and back, and also to analytics
 * events and screen-argument names. One table per layout drives both directions, so moving a page
 * within a table changes both lookups together. Nothing is stored between calls, and input that
 * matches nothing ends at Home or index 0.
 */
#include "screens/home_screen/home_pages.h"

#include <array>

namespace {

constexpr std::array<Pages, 5> kPhonePages{Pages::Home, Pages::AdvancedSearch, Pages::Create, Pages::Notifications,
                                           Pages::Settings};
constexpr std::array<Pages, 4> kLargePages{Pages::Home, Pages::AdvancedSearch, Pages::Notifications, Pages::Settings};

} // namespace

Pages HomePageIndex::fromIndexToPage(int index, bool largeLayout)
{
    // The large table ends at index 3, so without this check index 4 would give Home there. With
    // it, 3 and 4 both give Settings on a large layout.
    if (index == 4)
        return Pages::Settings;
    if (largeLayout)
        return index >= 0 && index < int(kLargePages.size()) ? kLargePages[size_t(index)] : Pages::Home;
    return index >= 0 && index < int(kPhonePages.size()) ? kPhonePages[size_t(index)] : Pages::Home;
}

int HomePageIndex::fromPageToIndex(Pages page, bool largeLayout)
{
    // Answered before the tables because the large one has no Create entry. The way back differs
    // there: index 2 on a large layout is Notifications.
    if (page == Pages::Create)
        return 2;
    if (largeLayout) {
        for (size_t i = 0; i < kLargePages.size(); ++i)
            if (kLargePages[i] == page)
                return int(i);
    }
    // Reached in the phone layout alone, since the large table holds the four pages other than
    // Create.
    for (size_t i = 0; i < kPhonePages.size(); ++i)
        if (kPhonePages[i] == page)
            return int(i);
    return 0;
}

AnalyticsEventKey HomePageIndex::pageViewEvent(Pages page)
{
    switch (page) {
    case Pages::Home: return AnalyticsEventKey::homepage;
    case Pages::AdvancedSearch: return AnalyticsEventKey::SearchPage;
    case Pages::Create: return AnalyticsEventKey::createPage;
    case Pages::Notifications: return AnalyticsEventKey::notificationPage;
    case Pages::Settings: return AnalyticsEventKey::settingsPage;
    }
    return AnalyticsEventKey::homepage;
}

Pages HomePageIndex::fromName(const QString &name)
{
    static const std::array<std::pair<const char *, Pages>, 5> names{{{"Home", Pages::Home},
                                                                       {"AdvancedSearch", Pages::AdvancedSearch},
                                                                       {"Create", Pages::Create},
                                                                       {"Notifications", Pages::Notifications},
                                                                       {"Settings", Pages::Settings}}};
    for (const auto &[text, page] : names)
        if (name == QLatin1String(text))
            return page;
    return Pages::Home;
}
