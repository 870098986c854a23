#pragma once

#include "model/component.h"

#include <QString>

#include <variant>

/// Loads the project's components (the tab's start, a pull on the empty list).
struct LoadComponents
{
    QString projectKey;
    bool operator==(const LoadComponents &) const = default;
};

/// A pull on the list: every count is asked again.
struct RefreshComponents
{
    QString projectKey;
    bool operator==(const RefreshComponents &) const = default;
};

struct CreateComponent
{
    QString projectKey;
    QString name;
    QString description;
    bool operator==(const CreateComponent &) const = default;
};

/// Equal on the component's id, the name and the description.
struct UpdateComponent
{
    model::Component component;
    QString name;
    QString description;
    bool operator==(const UpdateComponent &other) const
    {
        return component.id == other.component.id && name == other.name && description == other.description;
    }
};

/// Equal on the component's id.
struct DeleteComponent
{
    model::Component component;
    bool operator==(const DeleteComponent &other) const { return component.id == other.component.id; }
};

struct FetchComponentIssueCount
{
    QString componentId;
    bool operator==(const FetchComponentIssueCount &) const = default;
};

using ComponentsEvent = std::variant<LoadComponents, RefreshComponents, CreateComponent, UpdateComponent,
                                     DeleteComponent, FetchComponentIssueCount>;
