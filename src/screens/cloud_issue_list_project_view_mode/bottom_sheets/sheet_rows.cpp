/*
 * Works out the rows a bottom sheet offers and which of them are marked, from the passed-in state
 * alone. Each function copies what it needs and returns a new value, so the caller's lists stay as
 * they were. The one-choice sheets mark a row through the index in chosen. The check-box and label
 * sheets leave that at -1 and mark the options themselves through copyWith.
 */
#include "screens/cloud_issue_list_project_view_mode/bottom_sheets/sheet_rows.h"

#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"

using namespace model;

namespace sheet_rows {

namespace {

// Null both when the issue lacks the field and when the field holds another type than T, so
// callers need a single check. The pointer leads into the field that was found and must not
// outlive it.
template<typename T>
const T *valueOf(const JiraIssue &issue, const char *fieldId)
{
    const JiraField *field = list_view_rules::fieldOf(issue, QString::fromLatin1(fieldId));
    return field ? std::get_if<T>(&field->value) : nullptr;
}

QList<FieldOption> optionsOf(const QList<JiraProjectField> &fields, const JiraField &field)
{
    const auto found = projectField(fields, field.fieldId.value_or(QString()));
    return found ? found->fieldOptions : QList<FieldOption>{};
}

} // namespace

// The counts are raised before the search is applied, so they cover the whole groups. With 5 shown
// fields of which 2 match, shown holds 2 and shownCount is 5.
FieldGroups fieldGroups(const QList<JiraProjectField> &fields, const QString &search)
{
    FieldGroups groups;
    for (const JiraProjectField &field : fields) {
        (field.isSelected ? groups.shownCount : groups.availableCount) += 1;
        // An empty search matches each name. A field without a name counts as an empty text and
        // drops out as soon as something is typed.
        if (!field.name.value_or(QString()).contains(search, Qt::CaseInsensitive))
            continue;
        (field.isSelected ? groups.shown : groups.available).append(field);
    }
    return groups;
}

QList<JiraProjectField> moved(QList<JiraProjectField> shown, int from, int to)
{
    // A drag outside the list or onto its own place changes nothing. The check must come first, as
    // QList::move needs both indexes in range.
    if (from < 0 || from >= shown.size() || to < 0 || to >= shown.size() || from == to)
        return shown;
    // The target index is the row's final place: [A, B, C] moved from 0 to 2 gives [B, C, A].
    shown.move(from, to);
    return shown;
}

std::optional<JiraProjectField> projectField(const QList<JiraProjectField> &fields, const QString &id)
{
    for (const JiraProjectField &field : fields)
        if (field.fieldId == id)
            return field;
    return std::nullopt;
}

bool ringed(const FilterUser &recent, const std::optional<QList<FilterUser>> &assignees)
{
    if (recent.isSelected)
        return true;
    if (!assignees)
        return false;
    const auto found = std::find(assignees->begin(), assignees->end(), recent);
    return found != assignees->end() && found->isSelected;
}

Offer<FilterUser> assigneeOffer(const std::optional<QList<FilterUser>> &assignees, const JiraIssue &issue)
{
    Offer<FilterUser> offer;
    offer.options = assignees.value_or(QList<FilterUser>{});
    const auto unassigned = std::find_if(offer.options.begin(), offer.options.end(),
                                         [](const FilterUser &u) { return u.jqlTerm == u"unassigned"; });
    // Added to the local copy before the search below, so that an issue without an assignee has a
    // row to find and the index counts the added row.
    if (unassigned == offer.options.end()) {
        FilterUser none;
        none.jqlTerm = QStringLiteral("unassigned");
        none.displayName = QStringLiteral("Unassigned");
        offer.options.prepend(none);
    }
    const JiraUser *user = valueOf<JiraUser>(issue, "assignee");
    const QString wanted = user ? user->accountId.value_or(QString()).toLower() : QStringLiteral("unassigned");
    // Both sides are lower-cased, so a difference in case does not lose the match. The first match
    // wins, and without one chosen stays -1.
    for (qsizetype i = 0; i < offer.options.size(); ++i)
        if (offer.options.at(i).jqlTerm.value_or(QString()).toLower() == wanted) {
            offer.chosen = int(i);
            break;
        }
    return offer;
}

Offer<FilterPriority> priorityOffer(const std::optional<QList<FilterPriority>> &priorities, const JiraIssue &issue)
{
    Offer<FilterPriority> offer;
    offer.options = priorities.value_or(QList<FilterPriority>{});
    const Priority *priority = valueOf<Priority>(issue, "priority");
    // Leaves before the loop, where a missing name would otherwise have to be compared. The
    // options are still offered, with none chosen.
    if (!priority || !priority->name)
        return offer;
    for (qsizetype i = 0; i < offer.options.size(); ++i)
        if (offer.options.at(i).displayName.value_or(QString()).toLower() == priority->name->toLower()) {
            offer.chosen = int(i);
            break;
        }
    return offer;
}

Offer<FieldOption> selectOffer(const QList<JiraProjectField> &fields, const JiraField &field)
{
    Offer<FieldOption> offer;
    offer.options = optionsOf(fields, field);
    const QString *value = std::get_if<QString>(&field.value);
    // A field without a text skips the loop. There is no break, so a later duplicate replaces an
    // earlier match: values a, b, a with "a" held give 2.
    for (qsizetype i = 0; value && i < offer.options.size(); ++i)
        if (offer.options.at(i).value == *value)
            offer.chosen = int(i);
    return offer;
}

Offer<FieldOption> checkboxOffer(const QList<JiraProjectField> &fields, const JiraField &field)
{
    Offer<FieldOption> offer;
    const QStringList *values = std::get_if<QStringList>(&field.value);
    // A field that holds no list of texts passes false for each option, so the sheet opens with
    // its rows unticked.
    for (const FieldOption &option : optionsOf(fields, field))
        offer.options << option.copyWith(values && values->contains(option.value));
    return offer;
}

Offer<FilterLabel> labelsOffer(const std::optional<QList<FilterLabel>> &labels, const JiraIssue &issue)
{
    Offer<FilterLabel> offer;
    const QStringList *names = valueOf<QStringList>(issue, "labels");
    // Names are compared with case, unlike the priorities above.
    for (const FilterLabel &label : labels.value_or(QList<FilterLabel>{}))
        offer.options << label.copyWith(names && names->contains(label.displayName.value_or(QString())));
    return offer;
}

bool sendable(const QString &summary)
{
    return !summary.trimmed().isEmpty();
}

} // namespace sheet_rows
