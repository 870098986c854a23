#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include <boost/json/value.hpp>

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What one field view draws, as its `build` decided: the view file (empty for an empty box)
/// and what that view is handed: the idea, the details flag, the field and the value. The view
/// reads its caption, width and looks from the screen's field context.
struct JPDFieldView
{
    Q_GADGET
    QML_VALUE_TYPE(jpdFieldView)
    QML_UNCREATABLE("Field views come from the cards.")
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(QString viewName MEMBER viewName)
    Q_PROPERTY(QString ideaKey MEMBER ideaKey)
    Q_PROPERTY(bool isDetails MEMBER isDetails)
    Q_PROPERTY(JpdFieldRef fieldRef MEMBER fieldRef)
    Q_PROPERTY(JpdValue rawValue MEMBER rawValue)
    Q_PROPERTY(quint64 identity MEMBER identity)
    /// Nothing to draw: an empty box.
    Q_PROPERTY(bool empty READ isEmpty)
    Q_PROPERTY(bool takesIdeaKey MEMBER takesIdeaKey)
    Q_PROPERTY(bool takesIsDetails MEMBER takesIsDetails)
    Q_PROPERTY(bool takesField MEMBER takesField)
public:
    QUrl source;
    QString viewName;
    QString ideaKey;
    bool isDetails = false;
    JpdFieldRef fieldRef;
    JpdValue rawValue;
    /// A fresh number on every build for the views that keep state of their own; 0 otherwise.
    quint64 identity = 0;
    /// Which of the idea key, the details flag and the field the view file takes (it always takes
    /// the value and the field context).
    bool takesIdeaKey = true;
    bool takesIsDetails = true;
    bool takesField = true;

    bool isEmpty() const { return source.isEmpty(); }
    /// The view file's initial properties but the field context: those it takes.
    Q_INVOKABLE QVariantMap inputs() const;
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
    JPDFieldView build() const;

    bool operator==(const JPDFieldWidget &other) const
    {
        return ideaKey == other.ideaKey && kind == other.kind && value == other.value && field == other.field &&
               isDetails == other.isDetails;
    }
};

namespace jpd_field_views {

/// The view class that draws a kind; empty for the kinds that draw nothing.
QString viewNameOf(model::jpd_fields::JiraProductDiscoveryFieldFactoryType kind);
/// The view file of the name in this build, else the plain value view.
QUrl sourceOf(const QString &viewName);
/// The plain value view, drawn where a kind's view is not in this build.
QUrl plainValueSource();
/// A value as one plain text: texts as they are, numbers in their shortest form, a list's entries
/// joined by ", ", an object by its "value", "name", "displayName" or "id".
QString plainText(const boost::json::value &value);

/// A field's caption: hidden on a tablet card, else 15 % of the screen's width on a tablet and
/// 25 % otherwise, weight 600 on a tablet and 400 otherwise.
struct Caption
{
    bool shown = true;
    double width = 0;
    int weight = 400;
    bool operator==(const Caption &) const = default;
};
Caption captionOf(const JpdViewScreen &screen, bool isDetails);

} // namespace jpd_field_views
