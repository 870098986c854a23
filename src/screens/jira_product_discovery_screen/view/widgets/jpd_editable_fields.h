#pragma once

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The rules of the editors the idea-field edit sheet shows for text, slider and rating fields.
namespace jpd_editors {

/// A summary or text value as Jira takes it: every line break becomes a blank.
QString singleLine(const QString &text);

struct RatingEditorLook
{
    /// How many of the five positions are filled.
    int filled = 0;
    QColor color;
};
/// The rating editor's positions for the rating (none counts as 0) and the field's decorations.
RatingEditorLook ratingEditorLook(std::optional<double> rating, const model::jpd_fields::JiraProductDiscoveryField &field);

} // namespace jpd_editors

/// The editors' rules as QML asks for them.
class JpdEditorRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static JpdEditorRules *create(QQmlEngine *, QJSEngine *) { return new JpdEditorRules; }

    Q_INVOKABLE QString singleLine(const QString &text) const { return jpd_editors::singleLine(text); }
    /// A number value, or none (undefined) for anything else.
    Q_INVOKABLE QVariant number(const JpdValue &value) const;
    Q_INVOKABLE QString text(const JpdValue &value) const;
    /// { filled, color } for a rating (undefined for none).
    Q_INVOKABLE QVariantMap rating(const QVariant &rating, const JpdFieldRef &field) const;
    /// A number's whole part as text.
    Q_INVOKABLE QString wholePart(double value) const;
};
