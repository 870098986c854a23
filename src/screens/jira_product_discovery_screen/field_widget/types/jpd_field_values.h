#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <boost/json/value.hpp>

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A field definition as a field view holds it: the shared record, and what QML reads of it.
struct JpdFieldRef
{
    Q_GADGET
    QML_VALUE_TYPE(jpdField)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    /// Whether the shown view has the field.
    Q_PROPERTY(bool isSelected READ isSelected CONSTANT)
    Q_PROPERTY(bool isEditable READ isEditable CONSTANT)
public:
    model::jpd_fields::FieldPtr field;

    QString key() const { return field ? field->key.value_or(QString()) : QString(); }
    QString name() const { return field ? field->name.value_or(QString()) : QString(); }
    bool isSelected() const { return field && field->isInView; }
    bool isEditable() const { return field && field->editable; }
    bool operator==(const JpdFieldRef &) const = default;
};

/// An idea's value of one field as a field view holds it, unchanged from the site's JSON (so
/// that 3 and 3.0, a text and a number stay apart); QML passes it back to the rules.
struct JpdValue
{
    Q_GADGET
    QML_VALUE_TYPE(jpdValue)
    Q_PROPERTY(bool isNull READ isNull CONSTANT)
public:
    boost::json::value json;

    bool isNull() const { return json.is_null(); }
    bool operator==(const JpdValue &) const = default;
};

/// The screen a field view stands on, as its size rules read it.
struct JpdViewScreen
{
    double width = 0;
    double shortestSide = 0;
    /// Whether the shown view is grouped into lanes.
    bool grouped = false;

    /// Tablet forms are for a shortest side above 600.
    bool tablet() const { return shortestSide > 600; }
};
