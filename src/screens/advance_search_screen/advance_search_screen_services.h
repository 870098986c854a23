#pragma once

#include "core/bloc/bloc_base.h"
#include "core_widgets/fields/widgets/field_view_services.h"

#include <QString>

#include <functional>

class AdvanceSearchBloc;
class AnalyticsManager;
class ChatWithAiBloc;
class Navigator;
class UrlOpener;

/// What the advanced search screen works with.
struct AdvanceSearchScreenServices
{
    /// The app-wide component of the home shell's page.
    std::function<AdvanceSearchBloc &()> bloc;
    /// A component of its own, for the screen the share screen pushes.
    std::function<BlocPtr<AdvanceSearchBloc>()> makeBloc;
    /// The services of the builder's field views.
    std::function<FieldViewServices()> fieldViews;
    AnalyticsManager &analytics;
    Navigator &navigator;
    /// The app-wide AI chat component (the natural-language tab on Data Center).
    std::function<ChatWithAiBloc &()> chat;
    UrlOpener &urls;
    /// The active account's base URL, "_" and user name.
    std::function<QString()> accountKey;
    std::function<bool()> isCloud;
    std::function<QString(const QString &key, const QString &english)> translate;
};
