#pragma once

#include "core/bloc/bloc_base.h"
#include "core_widgets/fields/widgets/field_view_services.h"

#include <QString>

#include <functional>

class AnalyticsManager;
class Dialogs;
class FormHost;
class Navigator;
class ObjectCreateBloc;
class Toasts;

/// What the Assets create and edit form reaches: a fresh component for each form, the field
/// system it joins while shown, the pages, messages and texts.
struct ObjectCreateScreenServices
{
    std::function<BlocPtr<ObjectCreateBloc>()> makeBloc;
    /// Joins (true) or leaves (false) the field system's events of the form.
    std::function<void(FormHost &form, bool shown)> host;
    /// The services of the form's field views over that form.
    std::function<FieldViewServices(FormHost &form)> fieldViews;
    Navigator &navigator;
    Dialogs &dialogs;
    Toasts &toasts;
    AnalyticsManager &analytics;
    std::function<QString(const QString &key, const QString &english)> text;
};
