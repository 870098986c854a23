#pragma once

#include "screens/issues_list_screen/issues/issues_bloc.h"

#include <functional>

class AnalyticsManager;
class Clock;
class Navigator;
class QString;
class ShareService;
class Toasts;

/// Everything the issue list screen works with; the app makes one and every
/// list screen that opens takes it from the engine's service scope.
struct IssueListScreenServices
{
    /// What a list with its own component is built on.
    IssuesServices list;
    /// The app-wide list component the home shell's lists use.
    std::function<IssuesBloc &()> appWideList;
    Clock &clock;
    Navigator &navigator;
    Toasts &toasts;
    AnalyticsManager &analytics;
    ShareService &share;
    std::function<QString(const QString &key, const QString &english)> translate;
};
