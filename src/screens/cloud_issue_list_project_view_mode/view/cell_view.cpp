/*
 * Turns one issue field into the values a list cell draws. cellFor leaves hidden fields at kind
 * "none" and otherwise chooses kind, text, picture and tap by the field's type. Field values are
 * read through std::get_if, so a value of an unexpected kind leaves the cell's defaults in place
 * instead of failing. Dates go through readDateTime, which tries several written forms and keeps
 * the day as it was written. toMap flattens a finished cell, computed flags included.
 */
#include "screens/cloud_issue_list_project_view_mode/view/cell_view.h"

#include "app_util/status_colors.h"
#include "network/common/site_helpers.h"
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"

#include <QDateTime>
#include <QLocale>

using namespace model;

namespace {

// Custom field types are compared with this prefix in front, built-in ones as bare words. That is
// why "labels" appears below both with and without it.
const QString customPrefix = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:");

// Users, statuses and other structured values give an empty text, so branches that show those read
// the value themselves.
QString textOf(const JiraField::Value &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *number = std::get_if<qint64>(&value))
        return QString::number(*number);
    if (const auto *texts = std::get_if<QStringList>(&value))
        return texts->join(QStringLiteral(", "));
    return {};
}

// The forms are tried from the most exact to the loosest, and each later one runs only when the
// earlier ones failed.
std::optional<QDateTime> readDateTime(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    // Jira's own offset form, "+0100", without the colon ISO 8601 reads.
    if (!time.isValid() && text.size() > 5 && (text.at(text.size() - 5) == u'+' || text.at(text.size() - 5) == u'-'))
        time = QDateTime::fromString(text.left(text.size() - 2) + u':' + text.right(2), Qt::ISODateWithMs);
    if (!time.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        // The start of the day is used rather than midnight, which some zones skip when their
        // clocks change.
        if (day.isValid())
            time = day.startOfDay();
    }
    return time.isValid() ? std::optional(time) : std::nullopt;
}

/// The day of a date and time as written there, not moved to this machine's zone.
QDate readDay(const QString &text)
{
    const auto time = readDateTime(text);
    // An invalid date stands for "not readable"; pickerDay and dayOf both rely on that.
    return time ? time->date() : QDate();
}

} // namespace

// Gives the name of a colour key, not a colour. toMap calls this for cells of each kind, so a
// categoryId of -1 reaches the lookup too.
QString CellView::statusBackground() const
{
    return colorKeyName(StatusColors::backgroundKey(categoryId));
}

QString CellView::statusForeground() const
{
    return colorKeyName(StatusColors::foregroundKey(categoryId));
}

// The keys repeat the property names by hand, so a new property has to be added here as well. The
// flags are worked out at the time of the call.
QVariantMap CellView::toMap() const
{
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("text"), text},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("categoryId"), categoryId},
            {QStringLiteral("chips"), chips},
            {QStringLiteral("tap"), tap},
            {QStringLiteral("elides"), elides},
            {QStringLiteral("fieldId"), fieldId},
            {QStringLiteral("missing"), missing},
            {QStringLiteral("statusBackground"), statusBackground()},
            {QStringLiteral("statusForeground"), statusForeground()},
            {QStringLiteral("shown"), shown()},
            {QStringLiteral("badge"), badge()},
            {QStringLiteral("pictured"), pictured()},
            {QStringLiteral("round"), round()},
            {QStringLiteral("chipped"), chipped()},
            {QStringLiteral("textShown"), textShown()},
            {QStringLiteral("tappable"), tappable()},
            {QStringLiteral("optionChips"), optionChips()},
            {QStringLiteral("chipsLead"), chipsLead()}};
}

namespace cell_view {

bool isHidden(const JiraField &field)
{
    // A field without a type is not hidden: it compares as an empty text and ends in the plain
    // text branch of cellFor.
    const QString type = field.type.value_or(QString());
    return type == u"com.pyxis.greenhopper.jira:gh-lexo-rank" || type == u"statusCategory" || type == u"description";
}

QString dayText(const QString &received)
{
    const auto time = readDateTime(received);
    // The day as written where it was written: no move to this machine's zone.
    return time ? QLocale::c().toString(time->date(), QStringLiteral("dd MMM yyyy")) : received;
}

QString pickerDay(const QString &received)
{
    const QDate day = readDay(received);
    return day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate dayOf(const JiraField &field)
{
    return readDay(textOf(field.value));
}

// Leaves fieldId and missing untouched; they belong to a table row, which this function knows
// nothing about.
CellView cellFor(const JiraField &field)
{
    CellView cell;
    // Must come before the kind is set, as the returned cell relies on the default "none" to draw
    // nothing.
    if (isHidden(field))
        return cell;
    const QString type = field.type.value_or(QString());
    const JiraField::Value &value = field.value;
    // The starting point for the branches below; those drawn in another way replace it.
    cell.kind = QStringLiteral("text");
    if (type == customPrefix + QStringLiteral("atlassian-team") || type == u"resolution") {
        cell.text = textOf(value);
    } else if (type == u"timeoriginalestimate") {
        // Only a number can be converted. Any other value leaves the text empty.
        if (const auto *seconds = std::get_if<qint64>(&value))
            cell.text = TimeOriginalEstimateConverter::convertSecondsToJiraEstimate(*seconds);
    } else if (type == customPrefix + QStringLiteral("datepicker")) {
        cell.text = pickerDay(textOf(value));
        cell.tap = QStringLiteral("date");
    } else if (type == u"issuetype") {
        cell.kind = QStringLiteral("icon");
        if (const auto *issueType = std::get_if<IssueType>(&value)) {
            cell.text = issueType->name.value_or(QString());
            // The medium avatar is preferred, and the type's own icon address is used when the
            // avatar or that size is absent.
            cell.icon = SiteHelpers::getImageUrl(issueType->avatar && issueType->avatar->medium ? issueType->avatar->medium
                                                                                                 : issueType->iconUrl);
        }
    } else if (type == customPrefix + QStringLiteral("labels") || type == u"labels") {
        cell.kind = QStringLiteral("chips");
        if (const auto *labels = std::get_if<QStringList>(&value))
            cell.chips = *labels;
        // Only the built-in labels field opens a sheet; custom labels are drawn as chips without a
        // tap. The tap value also decides chipsLead().
        if (type == u"labels")
            cell.tap = QStringLiteral("labels");
    } else if (type == u"status") {
        cell.kind = QStringLiteral("status");
        // Set outside the value check, so a cell whose status could not be read still opens the
        // transitions.
        cell.tap = QStringLiteral("transition");
        if (const auto *status = std::get_if<Status>(&value)) {
            cell.text = status->name.value_or(QString());
            // Without a category the id keeps its default of -1.
            if (status->statusCategory && status->statusCategory->id)
                cell.categoryId = int(*status->statusCategory->id);
        }
    } else if (type == u"priority") {
        cell.kind = QStringLiteral("icon");
        cell.tap = QStringLiteral("priority");
        if (const auto *priority = std::get_if<Priority>(&value)) {
            cell.text = priority->name.value_or(QString());
            cell.icon = SiteHelpers::getImageUrl(priority->iconUrl);
        }
    } else if (type == u"assignee" || type == u"reporter") {
        cell.kind = QStringLiteral("user");
        const auto *user = std::get_if<JiraUser>(&value);
        if (user) {
            // The display name steps in only when name is absent; a name that is present but empty
            // is kept.
            cell.text = user->name ? *user->name : user->displayName.value_or(QString());
            cell.icon = SiteHelpers::getImageUrl(user->picture);
        } else if (type == u"assignee") {
            cell.text = QStringLiteral("Unassigned");
        }
        // Stands apart from the user check so that an unassigned issue can be tapped and given an
        // assignee.
        if (type == u"assignee")
            cell.tap = QStringLiteral("assignee");
    } else if (type == customPrefix + QStringLiteral("select")) {
        cell.text = textOf(value);
        cell.tap = QStringLiteral("select");
    } else if (type == customPrefix + QStringLiteral("multicheckboxes")) {
        cell.kind = QStringLiteral("chips");
        if (const auto *options = std::get_if<QStringList>(&value))
            cell.chips = *options;
        // Together with the kind "chips" this value makes optionChips() true, so changing it also
        // changes how the chips are laid out.
        cell.tap = QStringLiteral("checkbox");
    } else if (type == u"created" || type == u"updated") {
        cell.text = dayText(textOf(value));
    } else if (type == u"duedate") {
        // Shown as received, whereas the custom date picker above goes through pickerDay and turns
        // an unreadable text into an empty one.
        cell.text = textOf(value);
        cell.tap = QStringLiteral("date");
    } else if (type == u"summary") {
        cell.text = textOf(value);
        cell.elides = true;
        cell.tap = QStringLiteral("summary");
    } else if (type == u"issuekey") {
        cell.text = textOf(value);
        cell.elides = true;
    } else {
        // Types not named above still show what textOf can read, but a tap on them opens nothing.
        cell.text = textOf(value);
    }
    return cell;
}

} // namespace cell_view
