#pragma once

#include "app/analytics/analytics_event_key.h"
#include "core_widgets/fields/skeletons/field_enums.h"
#include "core_widgets/fields/widgets/field_view_services.h"

#include <QString>

#include <functional>
#include <optional>

class Dialogs;
class FormHost;
class Navigator;
class Toasts;
class TransitionBloc;

using FieldEnums::ScreensEnum;

/// What the edit and transition screens reach: their app-wide components,
/// the form hosts they join while shown, the field views' services, the
/// screens, messages and texts.
struct FormScreenServices
{
    /// Joins (true) or leaves (false) the field system's events of a form kind.
    std::function<void(ScreensEnum screen, FormHost &form, bool shown)> host;
    /// The services of one form's field views over the form of an issue of that project
    /// (its rich-text fields mention the project's users).
    std::function<FieldViewServices(FormHost &form, ScreensEnum screen, std::optional<QString> projectKey)> fieldViews;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    std::function<QString(const QString &key, const QString &english)> translate;
    std::function<void(AnalyticsEventKey key)> logEvent;
};

struct TransitionScreenServices
{
    std::function<TransitionBloc &()> transitions;
    FormScreenServices &form;
};
