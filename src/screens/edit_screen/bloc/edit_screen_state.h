#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/screen_order/sorted_tabs.h"

#include <QList>

#include <variant>

struct EditScreenInitial
{
    bool operator==(const EditScreenInitial &) const = default;
};

struct EditScreenLoading
{
    bool operator==(const EditScreenLoading &) const = default;
};

/// The form and its tabs; `serial` counts the forms shown, so that a changed field is drawn again.
struct EditScreenLoaded
{
    FieldModels fields;
    /// The quick-edit form's tabs with their field ids; fewer than two show one list.
    QList<QStringList> tabFieldIds;
    QStringList tabLabels;
    quint64 serial = 0;
    bool saving = false;
    bool operator==(const EditScreenLoaded &) const = default;
};

struct EditScreenSaved
{
    bool operator==(const EditScreenSaved &) const = default;
};

/// The issue or its form could not be read.
struct EditScreenError
{
    bool operator==(const EditScreenError &) const = default;
};

using EditScreenState = std::variant<EditScreenInitial, EditScreenLoading, EditScreenLoaded, EditScreenSaved, EditScreenError>;
