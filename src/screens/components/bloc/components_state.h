#pragma once

#include "model/component.h"

#include <QList>
#include <QMap>
#include <QString>

#include <variant>

/// Issue counts by component id.
using ComponentIssueCountMap = QMap<QString, qint64>;

/// Two component lists are equal when their entries show the same: id, name,
/// description, lead, archived flag and project.
bool sameComponents(const QList<model::Component> &a, const QList<model::Component> &b);

struct ComponentsInitial
{
    bool operator==(const ComponentsInitial &) const = default;
};

/// A request runs; the lists are what is known so far and stay shown.
struct ComponentsLoading
{
    QList<model::Component> components;
    ComponentIssueCountMap issueCounts;
    bool operator==(const ComponentsLoading &other) const
    {
        return sameComponents(components, other.components) && issueCounts == other.issueCounts;
    }
};

struct ComponentsLoaded
{
    QList<model::Component> components;
    ComponentIssueCountMap issueCounts;
    bool operator==(const ComponentsLoaded &other) const
    {
        return sameComponents(components, other.components) && issueCounts == other.issueCounts;
    }
};

/// Loading the list failed, or a create failed.
struct ComponentsError
{
    QString message;
    bool operator==(const ComponentsError &) const = default;
};

using ComponentsState = std::variant<ComponentsInitial, ComponentsLoading, ComponentsLoaded, ComponentsError>;
