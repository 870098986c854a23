/*
 * Builds the action lists for an issue, a board's menu and an issue list's menu, shows them
 * through the navigator and hands back what the sheet or popup closed with. Literal rows pass
 * through one helper that translates their titles, and the finished lists become variants in the
 * argument map. The showing functions resume when the sheet or popup closes. A closing value
 * without a "result" text comes back as an empty map, so callers can test for emptiness.
 */
#include "app_util/common_functions.h"

#include "app_util/issue_action.h"
#include "core/navigation/navigator.h"
#include "model/issue.h"

#include <QUrl>
#include <QVariantList>

namespace {

// Rows are written positionally, so the member order is part of every row below: swapping two of
// the text members would still compile and silently exchange their texts.
struct ActionRow
{
    const char *key;
    const char *english;
    const char *result;
    /// A single glyph (UTF-8).
    const char *icon;
    // Defaulted so that a row can stop after its icon; a row that sets dimmed has to give a colour
    // as well, as the tracker row does.
    const char *iconColor = "";
    bool dimmed = false;
};

// The suffix is added after the translation, so it never takes part in the lookup. With the suffix
// " ABC-1" the share row reads "Share ABC-1".
IssueAction actionOf(const CommonFunctions::Translate &translate, const ActionRow &row, const QString &suffix = {})
{
    const QString title = translate(QLatin1String(row.key), QLatin1String(row.english)) + suffix;
    // The glyphs lie outside Latin-1 and must be read as UTF-8; the row's other texts are plain
    // ASCII.
    return {title, QString::fromUtf8(row.icon), QLatin1String(row.iconColor), row.dimmed, QLatin1String(row.result)};
}

// Compares account ids on Cloud and user names elsewhere. The self link is used only when the
// record has no account id. An unknown reporter counts as somebody else, which keeps the vote row
// in the list.
bool isOwnReport(const model::Issue &issue, const IssueActionViewer &viewer)
{
    const auto &reporter = issue.fields ? issue.fields->reporter : std::nullopt;
    if (!reporter)
        return false;
    // Jira's reporter record names the Cloud account only in its self link.
    const QString own = viewer.cloud ? reporter->accountId.value_or(CommonFunctions::accountIdOfSelf(reporter->self))
                                     : reporter->name.value_or(QString());
    const QString &mine = viewer.cloud ? viewer.accountId : viewer.userName;
    // Without the emptiness test, a reporter and a viewer who both lack an identity would compare
    // equal.
    return !own.isEmpty() && own == mine;
}

QVariantList variantsOf(const QList<IssueAction> &actions)
{
    QVariantList list;
    for (const IssueAction &action : actions)
        list.append(action.toVariant());
    return list;
}

// A sheet dismissed without a choice closes with a value that converts to an empty map, and its
// missing "result" reads as an empty string. Otherwise the whole map passes through, including
// keys besides "result".
QVariantMap resultMapOf(const QVariant &closed)
{
    const QVariantMap map = closed.toMap();
    return map.value(QStringLiteral("result")).toString().isEmpty() ? QVariantMap{} : map;
}

} // namespace

// Decodes the link before searching it, so an escaped id comes out plain: "accountId=12%3Aab&x=1"
// gives "12:ab". A missing link, or one without the marker, gives an empty string, which
// isOwnReport treats as unknown.
QString CommonFunctions::accountIdOfSelf(const std::optional<QString> &self)
{
    const QString decoded = QUrl::fromPercentEncoding(self.value_or(QString()).toUtf8());
    const QString marker = QStringLiteral("accountId=");
    const qsizetype at = decoded.lastIndexOf(marker);
    if (at < 0)
        return {};
    const QString rest = decoded.mid(at + marker.size());
    // The id runs to the next parameter, or to the end of the link when none follows.
    const qsizetype end = rest.indexOf(QLatin1Char('&'));
    return end < 0 ? rest : rest.left(end);
}

// The issue actions, the issue list's menu and, off desktop and tablet, the board menu share this
// sheet; the popup name serves the board menu on desktop and tablet.
const QString CommonFunctions::issueActionsSheet = QStringLiteral("issueActions");
const QString CommonFunctions::boardMenuPopup = QStringLiteral("boardMenuPopup");

// The order of the add calls is the order of the list. Absent fields read as not watching and not
// voted, so an issue with little data still gets a complete list.
QList<IssueAction> CommonFunctions::issueActions(const model::Issue &issue, const IssueActionFlags &flags,
                                                 const IssueActionViewer &viewer, const Translate &translate)
{
    const QString key = issue.key.value_or(QString());
    const model::Fields *fields = issue.fields.get();
    const bool watching = fields && fields->watches && fields->watches->isWatching.value_or(false);
    const bool voted = fields && fields->votes && fields->votes->hasVoted.value_or(false);
    QList<IssueAction> actions;
    const auto add = [&](const ActionRow &row, const QString &suffix = {}) { actions.append(actionOf(translate, row, suffix)); };
    // A board card gains the flag and column rows here and goes without the watch, vote and
    // reported-issues rows further down.
    if (flags.isBoardCard) {
        if (flags.isFlagged)
            add({"removeFlag", "Remove flag", "removeFlag", "\u2690"});
        else
            add({"addFlag", "Add flag", "addFlag", "\u2691"});
        add({"topOfTheColumn", "Top of the Column", "topOfColumn", "\u2191"});
        add({"bottomOfTheColumn", "Bottom of the Column", "bottomOfColumn", "\u2193"});
    }
    add({"edit", "Edit", "edit", "\u270E"});
    add({"assign", "Assign", "assign", "\u263A"});
    add({"attach", "Attach", "attach", "\u2398"});
    // The share row's key has a text in every language; "Share" stands in for a missing one.
    add({"share", "Share", "share", "\u2934"}, QLatin1Char(' ') + key);
    if (flags.showQrGenerate)
        add({"shareQrCodeFor", "Share Qr Code For ", "qrCode", "\u25A6", "AccentColor"}, QLatin1Char(' ') + key);
    if (viewer.tempo) {
        add({"logTimeTempo", "Log Time (Tempo)", "logTimeTempo", "\u25F7", "AccentColor"});
        add({"planTimeTempo", "Plan Time (Tempo)", "planTimeTempo", "\u25F7", "AccentColor"});
        // The only row with an empty result: it is dimmed and stands for no action.
        add({"startTrackerComingSoon", "Start Tracker (coming soon)", "", "\u25F7", "AccentColor", true});
    }
    add({"logWork", "Log time", "logwork", "\u25F4"});
    add({"workLogHistory", "View work logs", "logWorkHistory", "\u2699"});
    add({"addRemoteLink", "Add remote link", "addRemoteLink", "\u26D3", "AccentColor"});
    // The two create flags are optional, and an unset one hides its row just as false does.
    if (flags.showCreateSubTask.value_or(false))
        add({"createSubtask", "Create sub-task", "createSubtask", "\u2750"});
    if (flags.showCreateLinkedIssue.value_or(false))
        add({"createALinkedIssue", "Create linked issue", "createLinkedIssue", "\u2295"});
    add({"createANewIssue", "Create a new issue", "createNewIssue", "\u271A"});
    if (!flags.isBoardCard) {
        if (watching)
            add({"stopWatching", "Stop watching", "stopWatching", "\u25CE"});
        else
            add({"watchIssue", "Watch issue", "watchIssue", "\u25C9"});
    }
    add({"addWatchers", "Add watchers", "addWatchers", "\u2299"});
    // Jira takes no votes from an issue's own reporter, so neither vote row is offered there.
    if (!flags.isBoardCard && !isOwnReport(issue, viewer)) {
        if (voted)
            add({"unVote", "Remove vote", "removeVote", "\u2612"});
        else
            add({"vote", "Add vote", "addVote", "\u2610"});
    }
    if (!flags.isBoardCard)
        add({"listReportedIssue", "List reported issues", "listReportedIssues", "\u2630"});
    add({"link", "Link", "linkIssue", "\u26AD"});
    add({"copyKey", "Copy key", "copyKey", "\u2398"});
    add({"desktopView", "Desktop view", "desktopView", "\u25AD"});
    add({"history", "History", "history", "\u21BA"});
    add({"delete", "Delete", "deleteIssue", "\u2716"});
    return actions;
}

// Matches a case-insensitive part of the translated title, suffix included, so typing an issue key
// finds the share rows. A blank query returns the list unchanged, and the order is kept.
QList<IssueAction> CommonFunctions::filterActions(const QList<IssueAction> &actions, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return actions;
    QList<IssueAction> kept;
    for (const IssueAction &action : actions) {
        if (action.title.toLower().contains(wanted))
            kept.append(action);
    }
    return kept;
}

QList<IssueAction> CommonFunctions::boardMenuActions(const Translate &translate)
{
    return {actionOf(translate, {"generateQrCode", "Generate QR Code", "qrCode", "\u25A6", "AccentColor"}),
            actionOf(translate, {"filters", "Filter", "filter", "\u25BC", "AccentColor"})};
}

// The results "share" and "qrCode" also occur in the issue's own list, so a caller has to know
// which menu an answer came from.
QList<IssueAction> CommonFunctions::issueListMenuActions(const Translate &translate)
{
    return {actionOf(translate, {"copyJQL", "Copy JQL", "copy", "\u2398", "AccentColor"}),
            actionOf(translate, {"shareJQL", "Share JQL", "share", "\u2934", "AccentColor"}),
            actionOf(translate, {"generateQrCode", "Generate QR Code", "qrCode", "\u25A6", "AccentColor"})};
}

// The list and the hint are taken by value because the coroutine outlives the call that starts it;
// the navigator is a reference and must last until the sheet closes. An empty hint turns the
// search off.
QCoro::Task<QVariantMap> CommonFunctions::showActionSheet(Navigator &navigator, QList<IssueAction> actions,
                                                          QString searchHint, bool dialogOnTablet,
                                                          std::optional<qreal> maxWidth)
{
    SheetOptions options;
    options.maxWidth = maxWidth;
    options.showTitleBar = false;
    options.showDialogOnTablet = dialogOnTablet;
    options.padding = 0;
    const QVariantMap arguments{{QStringLiteral("actions"), variantsOf(actions)},
                                {QStringLiteral("searchable"), !searchHint.isEmpty()},
                                {QStringLiteral("searchHint"), searchHint},
                                {QStringLiteral("largeText"), navigator.isDesktopOrTablet()}};
    const QVariant closed = co_await navigator.showDialogOrBottomSheet(issueActionsSheet, arguments, options);
    co_return resultMapOf(closed);
}

// This is no coroutine itself: the list and the hint are built during the call and handed on by
// value, so the issue need not outlive it, while the navigator must.
QCoro::Task<QVariantMap> CommonFunctions::issueBottomSheetActions(Navigator &navigator, const model::Issue &issue,
                                                                  IssueActionFlags flags, IssueActionViewer viewer,
                                                                  Translate translate)
{
    // An issue's sheet is at most 640 wide on a wide window.
    return showActionSheet(navigator, issueActions(issue, flags, viewer, translate),
                           translate(QStringLiteral("search"), QStringLiteral("Search")), false, 640);
}

// The tap position matters only for the popup on desktop and tablet; elsewhere the same actions
// appear in the shared sheet without a search. Both ways end in resultMapOf, so the caller reads
// one kind of answer.
QCoro::Task<QVariantMap> CommonFunctions::boardThreeDotsHeader(Navigator &navigator, Translate translate, QPointF tap)
{
    if (!navigator.isDesktopOrTablet())
        co_return co_await showActionSheet(navigator, boardMenuActions(translate), QString(), false);
    const QVariantMap arguments{{QStringLiteral("actions"), variantsOf(boardMenuActions(translate))},
                                {QStringLiteral("tapX"), tap.x()},
                                {QStringLiteral("tapY"), tap.y()},
                                {QStringLiteral("largeText"), true}};
    const QVariant closed = co_await navigator.showOverlay(boardMenuPopup, arguments);
    co_return resultMapOf(closed);
}

QCoro::Task<QVariantMap> CommonFunctions::issueListThreeDotsHeader(Navigator &navigator, Translate translate)
{
    return showActionSheet(navigator, issueListMenuActions(translate), QString(), false);
}
