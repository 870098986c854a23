/*
 * Decides which QML view draws a field's value and what that view is handed. build() turns the
 * kind into a view name, the name into a source, and the kind and source together into flags for
 * the inputs; inputs() then turns those flags into a property map. A hidden field, or a kind with
 * no view, leaves build() early without a source. The namespace functions also give a plain text
 * for a JSON value and the caption's measures.
 */
#include "screens/jira_product_discovery_screen/field_widget/jira_product_discovery_field_factory.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

#include <QFile>

#include <atomic>

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;

namespace jpd_field_views {

namespace {

// Kept without a scheme because it is used in two forms: QFile finds resources under ":" while a
// QML source URL needs "qrc:".
const QString typesFolder = QStringLiteral("/Trelliq/JiraProductDiscovery/field_widget/types/");

QUrl resourceUrl(const QString &file)
{
    return QUrl(QStringLiteral("qrc:") + typesFolder + file);
}

/// The views that keep state of their own start afresh from the value on every drawing.
quint64 freshIdentity()
{
    // The atomic increment gives two callers different numbers even on different threads; the
    // first number handed out is 1.
    static std::atomic<quint64> next{0};
    return ++next;
}

} // namespace

// Each name is also a file name without its ending, so it must match the QML file letter for
// letter; a mismatch raises no error and sourceOf quietly picks the plain view. With no default
// label, a compiler that warns about unhandled enum values points out a new kind.
QString viewNameOf(Kind kind)
{
    switch (kind) {
    case Kind::select: return QStringLiteral("JPDSelectFieldWidget");
    case Kind::date: return QStringLiteral("JPDDateTimeFieldWidget");
    case Kind::rating: return QStringLiteral("JPDRatingFieldWidget");
    case Kind::formula: return QStringLiteral("JPDFormulaFieldWidget");
    case Kind::slider: return QStringLiteral("JPDSliderFieldWidget");
    case Kind::labels: return QStringLiteral("JPDLabelsFieldWidget");
    case Kind::issuekey: return QStringLiteral("JPDIssuekeyFieldWidget");
    case Kind::textfield: return QStringLiteral("JPDTextfieldFieldWidget");
    case Kind::issuetype: return QStringLiteral("JPDIssuetypeFieldWidget");
    case Kind::boolean: return QStringLiteral("JPDBooleanFieldWidget");
    case Kind::interval: return QStringLiteral("JPDIntervalFieldWidget");
    case Kind::summary: return QStringLiteral("JPDSummaryFieldWidget");
    case Kind::people: return QStringLiteral("JPDUserFieldWidget");
    case Kind::status: return QStringLiteral("JPDStatusFieldWidget");
    case Kind::multicheckboxes: return QStringLiteral("JPDMulticheckboxFieldWidget");
    case Kind::comments: return QStringLiteral("JPDCommentsFieldWidget");
    case Kind::insights: return QStringLiteral("JPDInsightsFieldWidget");
    case Kind::linkedIssues: return QStringLiteral("JPDIssueLinksFieldWidget");
    case Kind::deliveryProgress: return QStringLiteral("JPDDeliveryProgressFieldWidget");
    case Kind::deliveryStatus: return QStringLiteral("JPDDilveryStatusFieldWidget");
    case Kind::documents: return QStringLiteral("JPDDocumentsFieldWidget");
    case Kind::description: return QStringLiteral("JPDDescriptionFieldWidget");
    case Kind::vote: return QStringLiteral("JPDPlayFieldWidget");
    // These kinds have no view: the empty name makes build() stop before it sets a source.
    case Kind::nullField:
    case Kind::priority:
    case Kind::resolution:
    case Kind::project:
    case Kind::rank:
    case Kind::datetime:
        break;
    }
    return QString();
}

QUrl plainValueSource()
{
    return resourceUrl(QStringLiteral("JPDValueTextFieldWidget.qml"));
}

QUrl sourceOf(const QString &viewName)
{
    const QString file = viewName + QStringLiteral(".qml");
    // The file is looked for at run time, so a name without a QML file still gets a view that can
    // show the value.
    return QFile::exists(QLatin1Char(':') + typesFolder + file) ? resourceUrl(file) : plainValueSource();
}

// Flattens JSON by calling itself on nested values, so [{"name": "A"}, {"id": 7}] gives "A, 7". A
// null inside an array still takes a place: ["a", null] gives "a, ".
QString plainText(const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::string: return model::JsonReader::toQString(value.get_string());
    case boost::json::kind::int64: return QString::number(value.get_int64());
    case boost::json::kind::uint64: return QString::number(value.get_uint64());
    case boost::json::kind::double_: return QString::number(value.get_double());
    case boost::json::kind::bool_: return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::array: {
        QStringList parts;
        for (const boost::json::value &entry : value.get_array())
            parts << plainText(entry);
        return parts.join(QStringLiteral(", "));
    }
    case boost::json::kind::object: {
        const boost::json::object &object = value.get_object();
        // The order is a preference, readable texts before the id: {"id": "3", "value": "High"}
        // gives "High". The first key present decides even when its value is null, which gives an
        // empty text without trying the next key.
        for (const char *key : {"value", "name", "displayName", "id"})
            if (const boost::json::value *entry = object.if_contains(key))
                return plainText(*entry);
        return QString();
    }
    case boost::json::kind::null: break;
    }
    return QString();
}

Caption captionOf(const JpdViewScreen &screen, bool isDetails)
{
    const bool tablet = screen.tablet();
    // The first value is false only on a tablet outside the details. The width is a share of the
    // screen: 100 on a phone 400 wide, 150 on a tablet 1000 wide.
    return Caption{!tablet || isDetails, screen.width * (tablet ? 0.15 : 0.25), tablet ? 600 : 400};
}

} // namespace jpd_field_views

// Gathers all that is needed to draw one field. The early return comes before the source, the
// value and the flags are set, so only the name is filled in for a hidden field.
JPDFieldView JPDFieldWidget::build() const
{
    JPDFieldView view;
    const bool details = isDetails.value_or(false);
    // A missing field counts as not in the view, so outside the details only the summary is drawn
    // without one.
    const bool selected = field && field->isInView;
    // A card shows the fields of the view; the summary always, the issue type only in details.
    const bool hidden = kind == Kind::summary ? false : kind == Kind::issuetype ? !details : !selected && !details;
    view.viewName = jpd_field_views::viewNameOf(kind);
    if (hidden || view.viewName.isEmpty())
        return view;
    view.source = jpd_field_views::sourceOf(view.viewName);
    view.ideaKey = ideaKey;
    view.isDetails = details;
    view.fieldRef = JpdFieldRef{field};
    view.rawValue = JpdValue{value};
    // These two kinds get a new number on each build, so two results for the same value still
    // differ in identity; other kinds leave it at its default.
    if (kind == Kind::boolean || kind == Kind::interval)
        view.identity = jpd_field_views::freshIdentity();
    // As the kinds' views are handed their inputs; the plain value view takes no idea key.
    const bool plain = view.source == jpd_field_views::plainValueSource();
    // The plain test goes by source and not by kind, because any kind can fall back to the plain
    // view: a rating whose QML file is absent takes no idea key, while one with its file does.
    view.takesIdeaKey = !plain && kind != Kind::date && kind != Kind::linkedIssues && kind != Kind::documents
                        && kind != Kind::issuetype;
    view.takesIsDetails = kind != Kind::summary;
    view.takesField = kind != Kind::issuetype;
    return view;
}

// The property names are the contract with the QML views and must change together with them. The
// value goes to each view, the rest only where its flag is set: an issue type gets value and
// isDetails, while a summary drawn by its own view gets value, ideaKey and field.
QVariantMap JPDFieldView::inputs() const
{
    QVariantMap properties{{QStringLiteral("value"), QVariant::fromValue(rawValue)}};
    if (takesIdeaKey)
        properties.insert(QStringLiteral("ideaKey"), ideaKey);
    if (takesIsDetails)
        properties.insert(QStringLiteral("isDetails"), isDetails);
    if (takesField)
        properties.insert(QStringLiteral("field"), QVariant::fromValue(fieldRef));
    return properties;
}
