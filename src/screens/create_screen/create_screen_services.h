#pragma once

#include "core_widgets/fields/widgets/field_view_services.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ApiService;
class CreateScreenBloc;
class SearchCalls;
class Clock;
class CrashReporter;
class Dialogs;
class FormHost;
class Navigator;
class SharedPreferenceWrapper;
class Toasts;
struct FieldContext;
struct RecentlyViewed;

/// What the create component and its screen reach of the app.
struct CreateScreenServices
{
    /// The app-wide create component the home shell's create page shows.
    std::function<CreateScreenBloc &()> bloc;
    ApiService &api;
    /// The active account's recent project and issue type.
    SharedPreferenceWrapper &preferences;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    CrashReporter &crashes;
    /// The recent item's time and the sheets' search pauses.
    Clock &clock;
    /// The field views' sheet searches.
    SearchCalls &searchCalls;
    /// The field system's services; the form builds hand the fields to the component.
    std::function<FieldContext()> fieldContext;
    /// What the field views of the form on a sheet form talk to.
    std::function<FieldViewServices(std::shared_ptr<const SheetForm>)> fieldViews;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// Stores a recently viewed item of the active account.
    std::function<void(RecentlyViewed)> addRecentItem;
    std::function<std::optional<qint64>()> currentUserId;
    /// The field views' changes reach the component while its screen is shown.
    std::function<void(FormHost &)> attachForm;
    std::function<void(const FormHost &)> detachForm;
};
