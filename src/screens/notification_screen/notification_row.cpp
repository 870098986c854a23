/*
 * Turns a notification into the texts and icons of one list row. The row is built from the
 * message, the title and the action maker, with custom events taking their own path through actor,
 * action and issue key. For the others the message is split at the action word that actionWordAt
 * finds. Summary and status are filled only when the entry carries an issue with fields.
 */
#include "screens/notification_screen/notification_row.h"

#include "model/fields.h"
#include "network/common/site_helpers.h"

#include <array>

namespace {

// A picture's address in its PNG form; none for a missing or empty one.
QString notificationPictureUrl(const std::optional<QString> &url)
{
    return url && !url->isEmpty() ? SiteHelpers::getImageUrl(url) : QString();
}

// The earliest action word that starts after the first and before the last
// character; -1 when none does.
qsizetype actionWordAt(const QString &message, QString *word)
{
    static const std::array<const char *, 7> words{"commented", "created", "assigned", "edited",
                                                   "updated",   "deleted", "mentioned"};
    qsizetype best = -1;
    for (const char *candidate : words) {
        // Searching from index 1 passes over a word at the very start. The match is
        // case-sensitive, and "Ann created X" gives 4.
        const qsizetype at = message.indexOf(QLatin1String(candidate), 1);
        if (at > 0 && at < message.size() - 1 && (best < 0 || at < best)) {
            best = at;
            *word = QString::fromLatin1(candidate);
        }
    }
    return best;
}

QString lastWord(const QString &title)
{
    const qsizetype blank = title.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? title : title.mid(blank + 1);
}

} // namespace

bool NotificationRow::isListed(const model::SingleNotification &entry)
{
    const QString message = entry.message.value_or(QString());
    // The word "null" counts only as the whole message in lower case; a longer text containing it
    // is listed.
    return !message.isEmpty() && message != QLatin1String("null");
}

NotificationRow NotificationRow::from(const model::SingleNotification &n)
{
    const QString message = n.message.value_or(QString());
    const QString title = n.title.value_or(QString());
    const bool custom = n.isCustom();
    const bool hasMaker = n.actionMaker.has_value();
    // Stays empty when no action word is found, so it is read only where `found` is not negative.
    QString word;
    const qsizetype found = actionWordAt(message, &word);
    const qsizetype p = found < 0 ? message.size() - 1 : found;

    NotificationRow row;
    row.avatar = notificationPictureUrl(n.avatar);
    row.timestamp = n.notificationDateAsTimestamp.value_or(0);
    row.text = custom && hasMaker ? *n.actionMaker + QLatin1Char(' ') + message : message;
    QString line = message;
    // Only messageLine loses its line breaks; row.text above keeps them.
    line.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    row.messageLine = custom && hasMaker ? *n.actionMaker + QLatin1Char(' ') + line : line;
    if (hasMaker)
        row.actor = *n.actionMaker;
    else if (custom)
        row.actor = title;
    else
        row.actor = message.isEmpty() ? QString() : message.left(p);
    // For a message that is no custom event, "Ann created X" gives the actor "Ann " and the action
    // "created ", the word with the one character after it.
    if (custom)
        row.action = title;
    else if (found >= 0)
        row.action = message.mid(p, word.size() + 1);
    else
        row.action = lastWord(title);
    // A custom event gets no key even when it carries one, so opensIssue is false for its row.
    row.issueKey = custom ? QString() : n.issueKey.value_or(QString());
    if (n.issue && n.issue->fields) {
        const model::Fields &fields = *n.issue->fields;
        row.summary = fields.summary.value_or(QString());
        if (fields.issuetype)
            row.issueTypeIcon = notificationPictureUrl(fields.issuetype->iconUrl)
                                    .replace(QLatin1String("xsmall"), QLatin1String("xxxlarge"));
        if (fields.status) {
            // Set apart from the name, so a status without a name still counts as one.
            row.hasStatus = true;
            row.statusName = fields.status->name.value_or(QString());
            if (fields.status->statusCategory)
                row.statusCategoryId = fields.status->statusCategory->id.value_or(-1);
        }
    }
    // A plain "edited" is not enough: "edited the summary" opens the details, "edited a comment"
    // the comments.
    const bool comments = row.messageLine.contains(QLatin1String("commented"))
                          || row.messageLine.contains(QLatin1String("mentioned"))
                          || row.messageLine.contains(QLatin1String("edited a comment"));
    row.tab = comments ? 1 : 0;
    return row;
}
