#pragma once

#include "screens/jira_product_discovery_screen/field_widget/jira_product_discovery_field_factory.h"

#include <QList>
#include <QString>

/// The card of one idea: its field values in the view's order, its rank text and its key.
struct JiraProductDiscoveryCard
{
    QList<JPDFieldWidget> fields;
    QString rank;
    QString key;

    /// The summary the card shows; empty without one.
    QString summary() const;
    bool operator==(const JiraProductDiscoveryCard &) const = default;
};
