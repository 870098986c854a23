/*
 * Turns what the user does in the sheet into edits of the component's own filter list. Opening
 * computes the candidates, each search or edit narrows them into the shown list, and picking a row
 * loads working flags, an operator and two numbers, which `choices` draws and `done` writes back.
 * Row positions tie this together: `rowCount` fixes how many flags there are, and the drawn rows
 * and written values are looked up by the same position. The list is edited in place, so `done`,
 * `remove` and `clearAll` end with `submit`, which asks the component to apply it.
 */
#include "filter_bottom_sheet.h"

#include "jira_product_discovery_adapter.h"
#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/sheet_fields.h"

#include <algorithm>
#include <cmath>

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;
using model::jpd_fields::JiraProductDiscoveryField;

namespace {

// Compared with the field's type exactly, case included. A type not listed here passes unless the
// clause names rule the field out.
const QStringList unfilterableTypes{
    QStringLiteral("jira.polaris:votes"), QStringLiteral("jira.polaris:formula"), QStringLiteral("jira.polaris:reactions"),
    QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:url"), QStringLiteral("issuetype"),
    QStringLiteral("issuekey"), QStringLiteral("created"), QStringLiteral("updated"), QStringLiteral("comment"),
    QStringLiteral("summary"), QStringLiteral("project"), QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:textfield")};

// Either of the two clause names excludes a field whatever its type. A field with neither a type
// nor clause names counts as filterable.
bool filterable(const JiraProductDiscoveryField &field)
{
    const QStringList clauses = field.clauseNames.value_or(QStringList());
    return !unfilterableTypes.contains(field.type.value_or(QString())) && !clauses.contains(QStringLiteral("Comments"))
           && !clauses.contains(QStringLiteral("Idea archived"));
}

// Compares the fields and not the pointers, so an equal field behind another pointer counts as
// held. Each entry looked at is dereferenced, so the list must hold no null.
bool holds(const QList<model::jpd_fields::FieldPtr> &list, const JiraProductDiscoveryField &field)
{
    return std::any_of(list.begin(), list.end(), [&](const auto &entry) { return *entry == field; });
}

// The empty list covers both a field without configuration and a configuration without
// decorations, so callers can count and index without testing for either.
QList<model::jpd_fields::ValueDecoration> decorationsOf(const JiraProductDiscoveryField &field)
{
    return field.configuration ? field.configuration->valueDecorations.value_or(QList<model::jpd_fields::ValueDecoration>())
                               : QList<model::jpd_fields::ValueDecoration>();
}

// Operators take precedence over the kind: a field with a non-empty operator list gets one radio
// row per operator instead of rows for its options, people or labels.
bool hasOperators(const JiraProductDiscoveryField &field)
{
    return field.filterOperators && !field.filterOperators->isEmpty();
}

// The kinds whose operator rows can ask for typed numbers; `choices` decides how many for each
// row.
bool numberKind(Kind kind)
{
    return kind == Kind::rating || kind == Kind::slider || kind == Kind::interval;
}

/// A decoration's colour as a chip shows it; none for a text that is no colour.
void chipColour(QVariantMap &row, const std::optional<QString> &background)
{
    // The invalid fallback lets a missing or unreadable colour be told apart. The row then gets an
    // empty colour text and counts as light, so both keys are set either way.
    const QColor colour = GroupByFunctionality::colorOfText(background, QColor());
    row[QStringLiteral("chipColor")] = colour.isValid() ? colour.name() : QString();
    row[QStringLiteral("chipOnLight")] = !colour.isValid() || GroupByFunctionality::isLight(colour);
}

} // namespace

FilterBottomSheet::FilterBottomSheet(QObject *parent)
    : QObject(parent)
{
}

// Hands out the component's live list and no copy, so a change through it is already the edit. The
// adapter and its component must both exist; neither is tested here.
QList<model::jpd_fields::FieldPtr> &FilterBottomSheet::filterList() const
{
    return m_discovery->bloc()->filterFields;
}

void FilterBottomSheet::setDiscovery(JiraProductDiscoveryAdapter *discovery)
{
    // Setting the same adapter again is not a new opening: the pick and the search stay, and the
    // candidates are not read again.
    if (m_discovery == discovery)
        return;
    m_discovery = discovery;
    // Without a pick the sheet starts on the field list. The candidates have to be computed before
    // `refreshShown`, which only narrows them and then announces the change.
    m_chosen.reset();
    m_search.clear();
    computeCandidates();
    refreshShown();
}

void FilterBottomSheet::computeCandidates()
{
    m_candidates.clear();
    if (!m_discovery || !m_discovery->bloc())
        return;
    // Null project fields are dropped here, which is why later loops dereference the candidates
    // without a test.
    for (const FieldPtr &field : m_discovery->bloc()->projectFields)
        if (field && filterable(*field) && !holds(filterList(), *field))
            m_candidates.append(field);
    // Sorting once is enough, since `refreshShown` keeps this order.
    jpd_sheets::sortByName(m_candidates);
}

void FilterBottomSheet::refreshShown()
{
    m_shown.clear();
    if (m_discovery && m_discovery->bloc()) {
        // Both sides are lower-cased, so "imp" finds "Impact". An empty search is contained in
        // every name and leaves the whole list.
        const QString needle = m_search.toLower();
        // The filters are tested again because some may have been added since the candidates were
        // computed.
        for (const FieldPtr &field : m_candidates)
            if (!holds(filterList(), *field) && field->name.value_or(QString()).toLower().contains(needle))
                m_shown.append(field);
    }
    Q_EMIT changed();
}

QVariantList FilterBottomSheet::filters() const
{
    QVariantList rows;
    if (m_discovery && m_discovery->bloc())
        for (const FieldPtr &field : filterList())
            rows.append(QVariantMap{{QStringLiteral("name"), field->name.value_or(QString())},
                                    {QStringLiteral("icon"), JPDUtilities::getIconOfField(*field)}});
    return rows;
}

QVariantList FilterBottomSheet::fields() const
{
    QVariantList rows;
    for (const FieldPtr &field : m_shown)
        rows.append(QVariantMap{{QStringLiteral("name"), field->name.value_or(QString())},
                                {QStringLiteral("icon"), JPDUtilities::getIconOfField(*field)}});
    return rows;
}

QString FilterBottomSheet::chosenName() const
{
    return m_chosen ? m_chosen->name.value_or(QString()) : QString();
}

QString FilterBottomSheet::text(const QString &key, const QString &fallback) const
{
    return m_discovery ? m_discovery->translate(key, fallback) : fallback;
}

void FilterBottomSheet::search(const QString &text)
{
    if (m_search == text)
        return;
    m_search = text;
    // An emptied search lists again a field that stopped being a filter meanwhile.
    if (text.isEmpty())
        computeCandidates();
    refreshShown();
}

// The number of flags a pick of this field needs. `storedFlags` and `choices` must follow the same
// precedence, operators first and then the kind, or a flag would belong to the wrong row.
int FilterBottomSheet::rowCount(const JiraProductDiscoveryField &field) const
{
    const JiraProductDiscoveryBloc &bloc = *m_discovery->bloc();
    if (hasOperators(field))
        return int(field.filterOperators->size());
    switch (field.kind()) {
    case Kind::labels:
        return int(decorationsOf(field).size());
    case Kind::status:
        return int(bloc.statuses.size());
    case Kind::people:
        return int(bloc.users.size());
    default:
        // Missing options give zero rows. `storedFlags` relies on this: its last branch
        // dereferences the options untested, and its loop does not run when there are none.
        return int(field.options.value_or(QList<model::jpd_fields::Option>()).size());
    }
}

// Rebuilds the marks from what the filter stored: statuses match by id, people by account id,
// labels and options by equality. With four operators and a stored index of 2 the flags are false,
// false, true, false.
QList<bool> FilterBottomSheet::storedFlags(const JiraProductDiscoveryField &field) const
{
    const JiraProductDiscoveryBloc &bloc = *m_discovery->bloc();
    QList<bool> flags;
    const int rows = rowCount(field);
    for (int i = 0; i < rows; ++i) {
        if (hasOperators(field))
            flags.append(field.operatorIndex == i);
        else if (field.kind() == Kind::labels)
            flags.append(field.selectedLabels && field.selectedLabels->contains(decorationsOf(field)[i]));
        else if (field.kind() == Kind::status)
            flags.append(field.selectedStatuses && std::any_of(field.selectedStatuses->begin(), field.selectedStatuses->end(),
                                                               [&](const auto &status) { return status.id == bloc.statuses[i].id; }));
        else if (field.kind() == Kind::people) {
            // A null user has no account id and so equals a stored user without one. That is how
            // the unassigned row gets its mark back.
            const std::optional<QString> account = bloc.users[i] ? bloc.users[i]->accountId : std::nullopt;
            flags.append(field.selectedUsers && std::any_of(field.selectedUsers->begin(), field.selectedUsers->end(), [&](const auto &user) {
                             return (user ? user->accountId : std::nullopt) == account;
                         }));
        } else
            flags.append(field.selectedOptions && field.selectedOptions->contains((*field.options)[i]));
    }
    return flags;
}

void FilterBottomSheet::showChoices(const FieldPtr &field, QList<bool> flags)
{
    m_chosen = field;
    m_flags = std::move(flags);
    // `indexOf` gives -1 when no flag is set, the value `done` takes as no operator chosen. A
    // newly picked field starts there.
    m_operator = hasOperators(*field) ? int(m_flags.indexOf(true)) : -1;
    // An interval keeps its number in the months value, other kinds in the filter number;
    // `writeChoice` makes the same split.
    const bool months = field->kind() == Kind::interval;
    m_from = months ? field->filterMonths : field->filterNumber;
    m_to = field->filterUpperNumber;
    Q_EMIT changed();
}

void FilterBottomSheet::pickField(int index)
{
    // The index counts the searched list and not all candidates.
    if (index < 0 || index >= m_shown.size())
        return;
    const FieldPtr field = m_shown[index];
    showChoices(field, QList<bool>(rowCount(*field), false));
}

void FilterBottomSheet::pickFilter(int index)
{
    if (!m_discovery || index < 0 || index >= filterList().size())
        return;
    const FieldPtr field = filterList()[index];
    showChoices(field, storedFlags(*field));
}

void FilterBottomSheet::toggle(int row)
{
    if (!m_chosen || row < 0 || row >= m_flags.size())
        return;
    // Radio rows: the other flags are cleared and the operator follows the row. Both must move
    // together, as `choices` reads the flags and `writeChoice` the operator. Choosing the same row
    // again leaves it chosen.
    if (hasOperators(*m_chosen)) {
        m_flags.fill(false);
        m_flags[row] = true;
        m_operator = row;
    } else {
        m_flags[row] = !m_flags[row];
    }
    Q_EMIT changed();
}

bool FilterBottomSheet::parse(const QString &text, double &into)
{
    bool ok = false;
    const double read = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    into = read;
    return true;
}

bool FilterBottomSheet::setFrom(const QString &text)
{
    // No change signal is sent, so typing a number does not by itself make QML read the rows
    // again.
    return parse(text, m_from);
}

bool FilterBottomSheet::setTo(const QString &text)
{
    return parse(text, m_to);
}

QVariantList FilterBottomSheet::choices() const
{
    QVariantList rows;
    if (!m_chosen || !m_discovery)
        return rows;
    const JiraProductDiscoveryBloc &bloc = *m_discovery->bloc();
    const JiraProductDiscoveryField &field = *m_chosen;
    const Kind kind = field.kind();
    const bool radio = hasOperators(field);
    const QString key = field.key.value_or(QString());
    const bool avatars = kind == Kind::people && QStringList{"assignee", "reporter", "creator"}.contains(key);
    const auto options = field.options.value_or(QList<model::jpd_fields::Option>());
    const auto decorations = decorationsOf(field);
    for (int i = 0; i < m_flags.size(); ++i) {
        QVariantMap row{{QStringLiteral("checked"), m_flags[i]}, {QStringLiteral("radio"), radio},
                        {QStringLiteral("chip"), false}, {QStringLiteral("status"), false},
                        {QStringLiteral("avatar"), false}, {QStringLiteral("inputs"), 0}};
        if (kind == Kind::people && !radio) {
            const auto &user = bloc.users[i];
            const QString name = user ? user->displayName.value_or(QString()) : QString();
            // A null user and a user without a display name both read as unassigned.
            row[QStringLiteral("text")] = name.isEmpty() ? text(QStringLiteral("unassigned"), QStringLiteral("Unassigned")) : name;
            row[QStringLiteral("avatar")] = avatars;
            row[QStringLiteral("avatarUrl")] = user ? user->avatarUrls.x48.value_or(QString()) : QString();
        } else if (radio) {
            row[QStringLiteral("text")] = text((*field.filterOperators)[i], QString());
            // Only the chosen row asks for numbers. An interval asks for one at any operator; a
            // rating or slider asks for two at row 4, none at row 5 and one elsewhere. With row 4
            // chosen on a slider, that row has 2 inputs and the others 0.
            const bool numbers = numberKind(kind) && m_flags[i] && !(kind != Kind::interval && i == 5);
            row[QStringLiteral("inputs")] = numbers ? (kind != Kind::interval && i == 4 ? 2 : 1) : 0;
            row[QStringLiteral("from")] = JsonReader::textForm(boost::json::value(m_from));
            row[QStringLiteral("to")] = JsonReader::textForm(boost::json::value(m_to));
        } else if (kind == Kind::labels) {
            row[QStringLiteral("chip")] = true;
            row[QStringLiteral("text")] = decorations[i].matchingValue().value_or(QString());
            chipColour(row, decorations[i].backgroundColor);
        } else if (kind == Kind::status) {
            const auto &status = bloc.statuses[i];
            row[QStringLiteral("status")] = true;
            row[QStringLiteral("text")] = status.name.value_or(QString());
            row[QStringLiteral("statusCategory")] =
                status.statusCategory && status.statusCategory->id ? int(*status.statusCategory->id) : -1;
        } else if (i < options.size()) {
            const model::jpd_fields::Option &option = options[i];
            const std::optional<QString> id = card_values::idText(option.id);
            // The test of `id` matters: two empty optionals compare equal, so an option without an
            // id would otherwise match a decoration without a value.
            auto decoration = std::find_if(decorations.begin(), decorations.end(),
                                           [&](const auto &entry) { return id && entry.matchingValue() == id; });
            const bool found = decoration != decorations.end();
            row[QStringLiteral("chip")] = true;
            const QString prefix = kind == Kind::multicheckboxes && found ? GroupByFunctionality::emojiPrefix(decoration->emoji) : QString();
            const QString fallback = kind == Kind::multicheckboxes ? QStringLiteral("no value") : QString();
            row[QStringLiteral("text")] = prefix + option.value.value_or(fallback);
            chipColour(row, found ? decoration->backgroundColor : std::nullopt);
            // An undecorated check-box option reads grey; a select option the default text colour.
            row[QStringLiteral("chipGrey")] = kind == Kind::multicheckboxes && row.value(QStringLiteral("chipColor")).toString().isEmpty();
        }
        rows.append(row);
    }
    return rows;
}

void FilterBottomSheet::writeChoice(JiraProductDiscoveryField &field) const
{
    const JiraProductDiscoveryBloc &bloc = *m_discovery->bloc();
    // Collects the entries whose flag is set, in list order, stopping at the shorter of the two
    // lists. Flags true, false, true over A, B, C give A, C.
    const auto picked = [&](const auto &all) {
        std::remove_cvref_t<decltype(all)> chosen;
        for (int i = 0; i < m_flags.size() && i < all.size(); ++i)
            if (m_flags[i])
                chosen.append(all[i]);
        return chosen;
    };
    switch (field.kind()) {
    case Kind::status:
        field.selectedStatuses = picked(bloc.statuses);
        break;
    case Kind::people:
        field.selectedUsers = picked(bloc.users);
        break;
    case Kind::rating:
    case Kind::slider:
        field.filterNumber = m_from;
        // The second number counts at operator 4 alone. Otherwise it is set back to 0, so an
        // earlier upper bound does not linger in the field.
        field.filterUpperNumber = m_operator == 4 ? m_to : 0.0;
        break;
    case Kind::interval:
        field.filterMonths = m_from;
        break;
    case Kind::labels:
        field.selectedLabels = picked(decorationsOf(field));
        break;
    default:
        break;
    }
    // Stands outside the switch because operators depend on the field and not on one kind.
    if (hasOperators(field))
        field.operatorIndex = m_operator;
    if (field.options && (field.kind() == Kind::select || field.kind() == Kind::multicheckboxes))
        field.selectedOptions = picked(*field.options);
}

void FilterBottomSheet::done()
{
    if (!m_chosen || !m_discovery)
        return;
    QList<FieldPtr> &list = filterList();
    // An operator or one set flag makes the field a filter; numbers typed without an operator do
    // not.
    const bool chosen = m_operator != -1 || m_flags.contains(true);
    auto entry = std::find_if(list.begin(), list.end(), [&](const FieldPtr &field) { return *field == *m_chosen; });
    if (chosen) {
        // An equal filter is replaced where it stands, which keeps the order of the filters; a new
        // one goes to the end.
        if (entry != list.end())
            *entry = m_chosen;
        else
            list.append(m_chosen);
        writeChoice(*m_chosen);
    } else if (entry != list.end()) {
        // Clearing every check box of an existing filter and pressing Done removes it.
        list.erase(entry);
    }
    // The pick is dropped before `refreshShown` sends its signal, so QML then reads `choosing` as
    // false and returns to the field list.
    m_chosen.reset();
    m_flags.clear();
    m_operator = -1;
    m_search.clear();
    refreshShown();
    submit();
}

void FilterBottomSheet::remove(int index)
{
    if (!m_discovery || index < 0 || index >= filterList().size())
        return;
    filterList().removeAt(index);
    refreshShown();
    submit();
}

void FilterBottomSheet::clearAll()
{
    if (!m_discovery)
        return;
    filterList().clear();
    refreshShown();
    submit();
}

void FilterBottomSheet::submit()
{
    // The event carries no filters, so the list must be edited before this call.
    m_discovery->bloc()->add(jpd::FilterFieldsJiraProductDiscovery{});
}
