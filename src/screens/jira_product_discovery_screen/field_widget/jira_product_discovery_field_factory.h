#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <boost/json/value.hpp>

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// Where a field view is drawn: the screen's shortest side and whether the view shows lanes.
/// Right to left, the app's mirrored layout turns the views' leading alignment to the right.
struct JPDViewContext
{
    double shortestSide = 0;
    bool hasLanes = false;

    /// Tablet and wide screen: the shortest side is more than 600.
    bool isTablet() const { return shortestSide > 600; }
};

/// What one field view draws, as its `build` decided: the view file (empty for an empty box),
/// its caption, its width and the value. The view files read the rest from the value and field.
struct JPDFieldView
{
    Q_GADGET
    QML_VALUE_TYPE(jpdFieldView)
    QML_UNCREATABLE("Field views come from the cards.")
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(QString viewName MEMBER viewName)
    Q_PROPERTY(QString ideaKey MEMBER ideaKey)
    Q_PROPERTY(bool isDetails MEMBER isDetails)
    Q_PROPERTY(QString fieldKey MEMBER fieldKey)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(bool editable MEMBER editable)
    Q_PROPERTY(bool showCaption MEMBER showCaption)
    Q_PROPERTY(double captionWidthFactor MEMBER captionWidthFactor)
    Q_PROPERTY(int captionWeight MEMBER captionWeight)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QString valueText MEMBER valueText)
    Q_PROPERTY(quint64 identity MEMBER identity)
    /// Nothing to draw: an empty box.
    Q_PROPERTY(bool empty READ isEmpty)
public:
    QUrl source;
    QString viewName;
    QString ideaKey;
    bool isDetails = false;
    QString fieldKey;
    QString fieldName;
    bool editable = false;
    bool showCaption = true;
    double captionWidthFactor = 0.25;
    int captionWeight = 400;
    /// -1: the value's natural width.
    double width = -1;
    QVariant value;
    /// The value as plain text, for a view file not in this build.
    QString valueText;
    /// A fresh number on every build for the views that keep state of their own; 0 otherwise.
    quint64 identity = 0;

    bool isEmpty() const { return source.isEmpty(); }
    bool operator==(const JPDFieldView &) const = default;
};

/// One field value of an idea's card: the idea, whether it is drawn in the idea details, the
/// field's kind, the value and the field's definition (a placeholder that is no project field
/// when the project lacks it).
struct JPDFieldWidget
{
    QString ideaKey;
    model::jpd_fields::JiraProductDiscoveryFieldFactoryType kind =
        model::jpd_fields::JiraProductDiscoveryFieldFactoryType::nullField;
    boost::json::value value;
    model::jpd_fields::FieldPtr field;
    std::optional<bool> isDetails;

    /// The view of the field's kind, hidden (an empty box) where the field is not in the view.
    JPDFieldView build(const JPDViewContext &context) const;

    bool operator==(const JPDFieldWidget &other) const
    {
        return ideaKey == other.ideaKey && kind == other.kind && value == other.value && field == other.field &&
               isDetails == other.isDetails;
    }
};

namespace jpd_field_views {

/// The view class that draws a kind; empty for the kinds that draw nothing.
QString viewNameOf(model::jpd_fields::JiraProductDiscoveryFieldFactoryType kind);
/// The view file that draws the view of the name: for now the plain value view for every name.
QUrl sourceOf(const QString &viewName);
/// The plain value view, drawn where a kind's view is not in this build.
QUrl plainValueSource();
/// A value as one plain text: texts as they are, numbers in their shortest form, a list's entries
/// joined by ", ", an object by its "value", "name", "displayName" or "id".
QString plainText(const boost::json::value &value);

/// A value as QML reads it: maps, lists, texts, numbers and flags; null as an empty value.
QVariant toVariant(const boost::json::value &value);

/// A field's caption: hidden on a tablet card, else a quarter of the screen's width (15 % on a
/// tablet), weight 600 on a tablet and 400 otherwise.
struct Caption
{
    bool shown = true;
    double widthFactor = 0.25;
    int weight = 400;
    bool operator==(const Caption &) const = default;
};
Caption captionOf(const JPDViewContext &context, bool isDetails);

} // namespace jpd_field_views
