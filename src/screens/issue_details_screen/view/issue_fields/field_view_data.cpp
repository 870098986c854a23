#include "screens/issue_details_screen/view/issue_fields/field_view_data.h"

#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"
#include "screens/issue_details_screen/view/issue_fields/people_field_views.h"

#include <QHash>

#include <functional>

namespace {

using Build = std::function<std::optional<QVariantMap>(const IssueFieldsWidget &, const FieldView &,
                                                       const FieldViewContext &, const FieldViewText &)>;

struct ViewDrawing
{
    QString file;
    Build build;
};

QString sourceOf(const QString &file)
{
    return QStringLiteral("qrc:/Trelliq/IssueDetails/view/issue_fields/qml/") + file + QStringLiteral(".qml");
}

const QHash<QString, ViewDrawing> &drawings()
{
    static const QHash<QString, ViewDrawing> table{
        {QStringLiteral("UserFieldWidget"),
         {QStringLiteral("UserFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &context, const FieldViewText &text) {
              return people_views::user(entry.field, context, text);
          }}},
        {QStringLiteral("UsersFieldWidget"),
         {QStringLiteral("ChipsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &, const FieldViewText &) {
              return people_views::users(entry.field);
          }}},
        {QStringLiteral("GroupsFieldWidget"),
         {QStringLiteral("ChipsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &, const FieldViewText &) {
              return people_views::groups(entry.field);
          }}},
        {QStringLiteral("WatchesFieldWidget"),
         {QStringLiteral("ChipsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &view, const FieldViewContext &, const FieldViewText &text) {
              return std::optional(people_views::watchers(entry.field, view.loading, text));
          }}},
        {QStringLiteral("VotesFieldWidget"),
         {QStringLiteral("ChipsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &, const FieldViewText &text) {
              return std::optional(people_views::votes(entry.field, text));
          }}},
        {QStringLiteral("ParentFieldWidget"),
         {QStringLiteral("IssueCardsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &, const FieldViewText &) {
              return hierarchy_views::parent(entry.field);
          }}},
        {QStringLiteral("SubtasksFieldWidget"),
         {QStringLiteral("IssueCardsFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &, const FieldViewText &) {
              return hierarchy_views::subtasks(entry.field);
          }}},
        {QStringLiteral("StatusFieldWidget"),
         {QStringLiteral("StatusFieldView"),
          [](const IssueFieldsWidget &entry, const FieldView &, const FieldViewContext &, const FieldViewText &) {
              return hierarchy_views::status(entry.field);
          }}},
    };
    return table;
}

} // namespace

DrawnField drawField(const IssueFieldsWidget &entry, const FieldView &view, const FieldViewContext &context,
                     const FieldViewText &text)
{
    const auto found = drawings().constFind(view.name);
    if (found == drawings().cend())
        return {};
    std::optional<QVariantMap> data = found->build(entry, view, context, text);
    if (!data)
        return {QString(), {}, true};
    return {sourceOf(found->file), std::move(*data), false};
}
