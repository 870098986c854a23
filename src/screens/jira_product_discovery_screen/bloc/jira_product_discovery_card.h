#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <boost/json/value.hpp>

#include <QList>
#include <QString>

/// One field value of an idea's card: the idea, the field's kind, the value the card shows and
/// the field's definition (a placeholder that is no project field when the project lacks it).
struct JPDFieldWidget
{
    QString ideaKey;
    model::jpd_fields::JiraProductDiscoveryFieldFactoryType kind =
        model::jpd_fields::JiraProductDiscoveryFieldFactoryType::nullField;
    boost::json::value value;
    model::jpd_fields::FieldPtr field;

    bool operator==(const JPDFieldWidget &other) const
    {
        return ideaKey == other.ideaKey && kind == other.kind && value == other.value && field == other.field;
    }
};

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
