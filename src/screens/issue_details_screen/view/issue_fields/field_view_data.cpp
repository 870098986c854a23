/*
 * Turns an issue field into the row that QML shows: which QML file draws it and what data that
 * file gets. fieldRow() asks the entry for its FieldView, then drawField() looks the view's name
 * up in a static table and runs the builder found there. For an issue list the result also passes
 * through keepToCardForm(), which rewrites some of the builder's keys. A builder that returns
 * nothing hides the row. Several view names share one QML file, so a change to such a file touches
 * the builders of all those names.
 */
#include "screens/issue_details_screen/view/issue_fields/field_view_data.h"

#include "screens/issue_details_screen/view/issue_fields/asset_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/date_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/attachment_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/epic_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"
#include "screens/issue_details_screen/view/issue_fields/link_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/list_value_views.h"
#include "screens/issue_details_screen/view/issue_fields/people_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/service_desk_views.h"
#include "screens/issue_details_screen/view/issue_fields/stagil_table.h"
#include "screens/issue_details_screen/view/issue_fields/text_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/value_field_views.h"

#include <QHash>
#include <QTextDocumentFragment>
#include <QVariantList>

#include <functional>

namespace {

using Build = std::function<std::optional<QVariantMap>(const IssueFieldsWidget &, const FieldView &,
                                                       const FieldViewer &, const FieldViewText &)>;

// One table entry: the bare name of a QML file, which sourceOf() completes, and the function that
// makes its data. An empty optional from that function means the field takes no room.
struct ViewDrawing
{
    QString file;
    Build build;
};

QString sourceOf(const QString &file)
{
    // "ValueFieldView" gets the qrc folder in front and ".qml" behind. Nothing here checks that
    // the file exists, so a mistyped name in the table still compiles and shows up when QML loads
    // it.
    return QStringLiteral("qrc:/Trelliq/IssueDetails/view/issue_fields/qml/") + file + QStringLiteral(".qml");
}

/// A view drawn from the field alone.
ViewDrawing byField(const char *file, std::optional<QVariantMap> (*build)(const model::InstanceField &))
{
    return {QString::fromLatin1(file),
            [build](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &, const FieldViewText &) {
                // The lambda holds just the function pointer and reads the entry during the call,
                // so the table keeps nothing of a field. A builder that also needs the texts or
                // the loading flag cannot come through here and has its own lambda in the table.
                return build(entry.field);
            }};
}

/// A view drawn from the entry (its field and issue) for the viewer.
ViewDrawing byEntry(const char *file, std::optional<QVariantMap> (*build)(const IssueFieldsWidget &, const FieldViewer &))
{
    return {QString::fromLatin1(file),
            [build](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &viewer, const FieldViewText &) {
                return build(entry, viewer);
            }};
}

/// A view that reads what it shows itself, by the issue's key.
Build issueKeyOnly(const char *what)
{
    // The pointer is kept and read again at each draw, so the string must live as long as the
    // table does, as the literals passed below do.
    return [what](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &, const FieldViewText &) {
        // An entry without an issue or a key still gives a map, with an empty "issueKey", so this
        // builder does not hide the row.
        return std::optional(QVariantMap{{QStringLiteral("issueKey"), entry.issue ? entry.issue->key.value_or(QString()) : QString()},
                                         {QStringLiteral("what"), QString::fromLatin1(what)}});
    };
}

// Maps the name that a FieldView carries to its drawing. The table is built on the first call and
// not changed after it, so the iterator that drawField() holds stays valid. A new view needs an
// entry here under exactly that name; without one drawField() returns a default DrawnField.
const QHash<QString, ViewDrawing> &drawings()
{
    static const QHash<QString, ViewDrawing> table{
        {QStringLiteral("UserFieldWidget"),
         {QStringLiteral("UserFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &context, const FieldViewText &text) {
              return people_views::user(entry.field, context, text);
          }}},
        {QStringLiteral("UsersFieldWidget"), byField("ChipsFieldView", people_views::users)},
        {QStringLiteral("GroupsFieldWidget"), byField("ChipsFieldView", people_views::groups)},
        {QStringLiteral("WatchesFieldWidget"),
         {QStringLiteral("ChipsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &view, const FieldViewer &, const FieldViewText &text) {
              // The loading flag belongs to the view and not to the entry, and neither byField()
              // nor byEntry() passes it on, hence the lambda.
              return std::optional(people_views::watchers(entry.field, view.loading, text));
          }}},
        {QStringLiteral("VotesFieldWidget"),
         {QStringLiteral("ChipsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &, const FieldViewText &text) {
              return std::optional(people_views::votes(entry.field, text));
          }}},
        {QStringLiteral("ParentFieldWidget"), byField("IssueCardsFieldView", hierarchy_views::parent)},
        {QStringLiteral("SubtasksFieldWidget"), byField("IssueCardsFieldView", hierarchy_views::subtasks)},
        {QStringLiteral("StatusFieldWidget"), byField("StatusFieldView", hierarchy_views::status)},
        {QStringLiteral("EpicLinkFieldWidget"), byField("EpicLinkFieldView", epic_views::epicLink)},
        {QStringLiteral("IssuesInEpicFieldWidget"),
         {QStringLiteral("IssuesInEpicFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &context, const FieldViewText &) {
              // The flag picks the search clause: "parent" on Cloud, the epic link field
              // elsewhere.
              return epic_views::issuesInEpic(entry, context.isCloud);
          }}},
        {QStringLiteral("SlasWidget"), {QStringLiteral("ServiceDeskListView"), issueKeyOnly("slas")}},
        {QStringLiteral("RelatedArticlesWidget"), {QStringLiteral("ServiceDeskListView"), issueKeyOnly("articles")}},
        {QStringLiteral("CustomerRequestFieldWidget"),
         {QStringLiteral("CustomerRequestFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &, const FieldViewText &text) {
              // The properties come from the issue's details and not from the field. Without
              // details the builder gets a null pointer, so it has to accept one.
              return service_desk_views::customerRequest(entry.field, entry.details ? entry.details->properties : nullptr, text);
          }}},
        {QStringLiteral("IssueLinksFieldWidget"), byField("LinksFieldView", link_views::links)},
        {QStringLiteral("LabelsFieldWidget"), byField("ChipsFieldView", list_value_views::labels)},
        {QStringLiteral("VersionsFieldWidget"), byField("ChipsFieldView", list_value_views::versions)},
        {QStringLiteral("SprintFieldWidget"), byField("ChipsFieldView", list_value_views::sprint)},
        {QStringLiteral("MultiSelectCustomFieldWidget"), byField("ChipsFieldView", list_value_views::multiSelect)},
        {QStringLiteral("ProjectFieldWidget"), byField("ValueFieldView", list_value_views::project)},
        {QStringLiteral("PriorityFieldWidget"), byField("ValueFieldView", value_field_views::priority)},
        {QStringLiteral("IssueTypeFieldWidget"), byField("ValueFieldView", value_field_views::issueType)},
        {QStringLiteral("ResolutionFieldWidget"), byField("ValueFieldView", value_field_views::named)},
        {QStringLiteral("SecurityFieldWidget"), byField("ValueFieldView", value_field_views::named)},
        {QStringLiteral("SingleSelectCustomFieldWidget"), byField("ValueFieldView", value_field_views::singleSelect)},
        {QStringLiteral("OptionWithChildFieldWidget"), byField("ValueFieldView", value_field_views::optionWithChild)},
        {QStringLiteral("TempoAccountFieldWidget"), byField("ValueFieldView", value_field_views::tempoAccount)},
        {QStringLiteral("ScriptRunnerWidget"), byField("ValueFieldView", value_field_views::scriptRunner)},
        {QStringLiteral("UrlFieldWidget"), byField("ValueFieldView", value_field_views::url)},
        {QStringLiteral("ComponentsFieldWidget"), byField("ChipsFieldView", list_value_views::components)},
        {QStringLiteral("AssetFieldWidget"), byField("AssetFieldView", asset_field_views::assets)},
        {QStringLiteral("DateFieldWidget"), byEntry("DateFieldView", date_field_views::date)},
        {QStringLiteral("DateTimeFieldWidget"), byEntry("DateFieldView", date_field_views::dateTime)},
        {QStringLiteral("CustomStringFieldWidget"), byField("CustomStringFieldView", date_field_views::customString)},
        {QStringLiteral("AttachmentsFieldWidget"),
         {QStringLiteral("AttachmentsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &, const FieldViewText &text) {
              return std::optional(attachment_field_views::attachments(entry.field, text));
          }}},
        {QStringLiteral("StagilTableFieldWidget"), byField("StagilTableFieldView", stagil_table::view)},
        // The forms view reads the forms the details component loaded.
        {QStringLiteral("FormsExpandableList"),
         {QStringLiteral("FormsFieldView"),
          [](const IssueFieldsWidget &, const FieldView &, const FieldViewer &, const FieldViewText &) {
              // An empty map still counts as data; std::nullopt here would hide the row.
              return std::optional(QVariantMap{});
          }}},
        {QStringLiteral("TextFieldWidget"),
         {QStringLiteral("TextFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewer &viewer, const FieldViewText &text) {
              // keepToCardForm() reads "form" and "html" from this map and writes "body", so a
              // renamed key has to change there too.
              return text_field_views::text(entry, viewer, text);
          }}},
        {QStringLiteral("TimetrackingFieldWidget"),
         {QStringLiteral("TimeTrackingFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &view, const FieldViewer &, const FieldViewText &text) {
              // The card form looks at the "rows" of this map to decide whether it draws a bar.
              return value_field_views::timeTracking(entry.field, view.loading, text);
          }}},
    };
    return table;
}

/// The card form's own rules: on a card only the priority keeps its icon, the version and
/// sprint values cannot be tapped, the multi-select values are grey, a rendered text is plain
/// and the time tracking draws one bar of the time worked.
void keepToCardForm(const QString &viewName, const model::InstanceField &field, QVariantMap &data)
{
    // The icon is blanked, not removed, so a view that reads the key still finds a text. A map
    // without the key does not gain one.
    if (viewName != u"PriorityFieldWidget" && data.contains(QStringLiteral("icon")))
        data.insert(QStringLiteral("icon"), QString());
    if (viewName == u"VersionsFieldWidget" || viewName == u"SprintFieldWidget") {
        // toList() and toMap() give copies. The changed chip therefore goes back into the list and
        // the list back into the data; without either step the edit would be lost.
        QVariantList chips = data.value(QStringLiteral("chips")).toList();
        for (QVariant &chip : chips) {
            QVariantMap plain = chip.toMap();
            plain.insert(QStringLiteral("tap"), QString());
            chip = plain;
        }
        data.insert(QStringLiteral("chips"), chips);
    }
    if (viewName == u"MultiSelectCustomFieldWidget")
        data.insert(QStringLiteral("grey"), true);
    // A rendered text reads as its plain text in a card's two lines.
    if (viewName == u"TextFieldWidget" && data.value(QStringLiteral("form")).toString() == u"rendered") {
        data.insert(QStringLiteral("form"), QStringLiteral("plain"));
        // take() removes "html" while reading it, so the card's data carries just the plain body.
        // simplified() then folds line breaks and runs of spaces into single spaces: two
        // paragraphs "One" and "Two" read as "One Two".
        data.insert(QStringLiteral("body"),
                    QTextDocumentFragment::fromHtml(data.take(QStringLiteral("html")).toString()).toPlainText().simplified());
    }
    // Without rows there is no time to draw, so no ratio is set. The seconds may be a number or a
    // text such as "3600"; when they are missing, barRatio() gets an empty optional.
    if (viewName == u"TimetrackingFieldWidget" && !data.value(QStringLiteral("rows")).toList().isEmpty())
        data.insert(QStringLiteral("workedRatio"),
                    value_field_views::barRatio(field_json::integer(field.value, {"timeSpentSeconds"}),
                                                value_field_views::barDivisor(field.value)));
}

} // namespace

// Chooses the QML file and builds its data. Two cases hide the field outright: the default view,
// and a builder that finds nothing to show. A name that the table lacks is a third case and
// returns a default DrawnField instead.
DrawnField drawField(const IssueFieldsWidget &entry, const FieldView &view, const FieldViewer &viewer,
                     const FieldViewText &text)
{
    // The default view is given nothing about its field, so it has nothing to show: a field
    // whose kind no view takes (a rank, an SLA record) takes no room rather than a bare title.
    if (view.name == u"DefaultFieldWidget")
        return {QString(), {}, true};
    const auto found = drawings().constFind(view.name);
    if (found == drawings().cend())
        return {};
    std::optional<QVariantMap> data = found->build(entry, view, viewer, text);
    if (!data)
        return {QString(), {}, true};
    // Every view draws its one-line card form when asked.
    data->insert(QStringLiteral("isIssueList"), view.isIssueList);
    // This has to follow the builder, because it rewrites keys the builder has set, such as
    // "icon", "chips" and "html". It works on the entry's field as well, since the time ratio is
    // read from the raw value.
    if (view.isIssueList)
        keepToCardForm(view.name, entry.field, *data);
    return {sourceOf(found->file), std::move(*data), false};
}

std::optional<QVariantMap> fieldRow(const IssueFieldsWidget &entry, const IssueFieldsWidget::Options &options,
                                    const FieldViewContext &context, const FieldViewer &viewer, const FieldViewText &text)
{
    // A row can drop out twice: here, before any data is built, and after drawField(), when the
    // field turns out to have nothing to show. Both give an empty optional, so the caller has one
    // test to make.
    const FieldView built = entry.createField(context, options);
    if (built.hidden())
        return std::nullopt;
    const DrawnField drawn = drawField(entry, built, viewer, text);
    if (drawn.hidden)
        return std::nullopt;
    // "view" keeps the name from the table's key while "source" names the file that draws it.
    // Labels and versions both load ChipsFieldView, yet read "LabelsFieldWidget" and
    // "VersionsFieldWidget" here. A missing id or name becomes an empty text.
    return QVariantMap{{QStringLiteral("id"), entry.field.id.value_or(QString())},
                       {QStringLiteral("name"), entry.field.name.value_or(QString())},
                       {QStringLiteral("view"), built.name},
                       {QStringLiteral("loading"), built.loading},
                       {QStringLiteral("source"), drawn.source},
                       {QStringLiteral("data"), drawn.data}};
}
