/*
 * Decides from the text alone what a Jira link points to, without any request. resolve first
 * passes the text through offSite, which compares its origin with the account's sites, and unwraps
 * login links by decoding them twice and checking the origin again. What remains goes to ruleFor,
 * where the first matching pattern wins. Text that matches but holds an unusable value gives
 * Nothing and does not fall through to later rules.
 */
#include "screens/home_screen/jira_link_rules.h"

#include "screens/home_screen/link_origin.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

using Kind = JiraLinkTarget::Kind;

// The text after the first occurrence of the marker, up to its next one.
QString pieceAfter(const QString &text, const QString &marker)
{
    // For `rapidView=12&view=planning` and the marker `rapidView=` this gives `12&view=planning`;
    // callers cut the rest off with cutBefore. A missing marker gives an empty string.
    const qsizetype start = text.indexOf(marker);
    if (start < 0)
        return {};
    const qsizetype from = start + marker.size();
    const qsizetype next = text.indexOf(marker, from);
    return text.mid(from, next < 0 ? -1 : next - from);
}

QString cutBefore(const QString &text, QChar stop)
{
    const qsizetype at = text.indexOf(stop);
    return at < 0 ? text : text.left(at);
}

// The whole text must be a number that fits 64 bits: `12abc`, an empty string and an overflow all
// give none.
std::optional<qint64> integer(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

struct BuiltInFilter
{
    qint64 id;
    const char *title;
    const char *jql;
};

// These filters have negative ids and carry their own JQL, so filterTarget can answer them without
// asking the site.
constexpr std::array<BuiltInFilter, 9> kBuiltInFilters{{
    {-1, "My open issues", "assignee = currentUser() AND resolution = Unresolved order by updated DESC"},
    {-2, "Reported by me", "reporter = currentUser() order by created DESC"},
    {-3, "Viewed recently", "issuekey in issueHistory() order by lastViewed DESC"},
    {-4, "All issues", "order by created DESC"},
    {-5, "Open issues", "resolution = Unresolved order by priority DESC,updated DESC"},
    {-6, "Created recently", "created >= -1w order by created DESC"},
    {-7, "Resolved recently", "resolutiondate >= -1w order by updated DESC"},
    {-8, "Updated recently", "updated >= -1w order by updated DESC"},
    {-9, "Done issues", "statusCategory = Done order by updated DESC"},
}};

JiraLinkTarget boardTarget(const QString &value, bool backlog)
{
    const std::optional<qint64> id = integer(value);
    if (!id)
        return {};
    return {backlog ? Kind::Backlog : Kind::Board, {}, {}, *id};
}

// 12 is a saved filter to look up, -4 is the list "All issues", and 0 or text that is not a number
// is Nothing.
JiraLinkTarget filterTarget(const QString &value)
{
    const qint64 id = integer(value).value_or(0);
    if (id > 0)
        return {Kind::SavedFilter, {}, {}, id};
    if (id == 0)
        return {};
    for (const BuiltInFilter &filter : kBuiltInFilters)
        if (filter.id == id)
            return {Kind::IssueList, QString::fromLatin1(filter.title), QString::fromLatin1(filter.jql), 0};
    // A negative id outside the table, such as -42, still opens a list, with an empty title and
    // JQL.
    return {Kind::IssueList, {}, {}, 0};
}

// The order matters: the JQL test comes first, so a query that mentions `queues` is still a list,
// and the issue rule comes last because it accepts whatever follows the final slash.
JiraLinkTarget ruleFor(const QString &text)
{
    if (text.contains(QLatin1String("jql"))) {
        // One malformed escape anywhere in the text makes the whole link Nothing.
        const std::optional<QString> decoded = JiraLinkRules::percentDecoded(text);
        if (!decoded)
            return {};
        QString jql;
        if (decoded->contains(QLatin1String("/jql/")))
            jql = pieceAfter(*decoded, QStringLiteral("/jql/"));
        else if (decoded->contains(QLatin1String("jql=")))
            jql = pieceAfter(*decoded, QStringLiteral("jql="));
        else
            return {};
        return {Kind::IssueList, QStringLiteral("Issues"), cutBefore(jql, QLatin1Char('&')), 0};
    }
    if (text.contains(QLatin1String("queues")))
        return {};
    if (text.contains(QLatin1String("rapidView")))
        return boardTarget(cutBefore(pieceAfter(text, QStringLiteral("rapidView=")), QLatin1Char('&')),
                           text.contains(QLatin1String("view=planning")));
    if (text.contains(QLatin1String("/board/")))
        return boardTarget(cutBefore(pieceAfter(text, QStringLiteral("board/")), QLatin1Char('&')), false);
    // `/boards/7/backlog` leaves `7/backlog` after the marker; the cut at the slash gives 7, and
    // `/backlog` in the text selects the backlog.
    if (text.contains(QLatin1String("/boards/")))
        return boardTarget(
            cutBefore(cutBefore(pieceAfter(text, QStringLiteral("boards/")), QLatin1Char('&')), QLatin1Char('/')),
            text.contains(QLatin1String("/backlog")));
    const QString dashboardPage = QStringLiteral("/Dashboard.jspa?selectPageId=");
    if (text.contains(dashboardPage))
        return {Kind::Dashboard, cutBefore(pieceAfter(text, dashboardPage), QLatin1Char('&')), {}, 0};
    if (text.contains(QLatin1String("/dashboards"))) {
        // For `/dashboards/10001/edit` the piece is `/10001/edit`; its section 0 is the empty part
        // before the slash, so section 1 holds the id.
        QString value = pieceAfter(text, QStringLiteral("/dashboards"));
        if (value.contains(QLatin1Char('/')))
            value = value.section(QLatin1Char('/'), 1, 1);
        return {Kind::Dashboard, value, {}, 0};
    }
    if (text.contains(QLatin1String("?filter=")))
        return filterTarget(cutBefore(pieceAfter(text, QStringLiteral("filter=")), QLatin1Char('&')));
    // `/browse/ABC-12` gives ABC-12. Text without a slash, even a bare key, gives Nothing.
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    const QString key = cutBefore(text.mid(slash + 1), QLatin1Char('&'));
    return key.isEmpty() ? JiraLinkTarget{} : JiraLinkTarget{Kind::Issue, key, {}, 0};
}

// What the site check makes of the text: none when it may be read as the
// site's own, else the other site or nothing.
std::optional<JiraLinkTarget> offSite(const QString &text, const QList<QUrl> &sites)
{
    const LinkOrigin origin = LinkOrigin::read(text);
    switch (origin.kind) {
    case LinkOrigin::Kind::NoHost: return std::nullopt;
    case LinkOrigin::Kind::Unreadable: return JiraLinkTarget{};
    case LinkOrigin::Kind::Host: break;
    }
    // With no sites, as when nobody is signed in, no comparison can succeed, so a link with a
    // readable host becomes OtherSite.
    const bool onSite = std::any_of(sites.cbegin(), sites.cend(),
                                    [&origin](const QUrl &site) { return origin.sameSite(LinkOrigin::ofSite(site)); });
    if (onSite)
        return std::nullopt;
    return JiraLinkTarget{Kind::OtherSite, origin.host, {}, 0};
}

} // namespace

std::optional<QString> JiraLinkRules::percentDecoded(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '%') {
            decoded.append(bytes.at(i));
            continue;
        }
        // Both hex digits must be present: `%4` at the end and `%zz` give none.
        if (i + 2 >= bytes.size() || !std::isxdigit(uchar(bytes.at(i + 1))) || !std::isxdigit(uchar(bytes.at(i + 2))))
            return std::nullopt;
        decoded.append(char(bytes.mid(i + 1, 2).toInt(nullptr, 16)));
        i += 2;
    }
    // Bytes are gathered first and read as UTF-8 at the end, because one character may be spread
    // over several escapes, as in `%C3%A9`.
    return QString::fromUtf8(decoded);
}

JiraLinkTarget JiraLinkRules::resolve(const QString &input, const QList<QUrl> &sites)
{
    if (input.isEmpty())
        return {};
    QString text = input;
    // Without this, a link ending in `ABC-12/` would leave nothing after its last slash for the
    // issue rule.
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    // The host is read as a browser would read the link, and again from the
    // decoded text the rules then take apart.
    if (const std::optional<JiraLinkTarget> refused = offSite(text, sites))
        return *refused;
    // `%252Fbrowse%252FABC-1` becomes `%2Fbrowse%2FABC-1` and then `/browse/ABC-1`. If either pass
    // fails, the link is Nothing.
    if (text.contains(QLatin1String("login"))) {
        const std::optional<QString> once = percentDecoded(text);
        const std::optional<QString> twice = once ? percentDecoded(*once) : std::nullopt;
        if (!twice)
            return {};
        text = *twice;
        // Decoding can bring out a host that was hidden before: `%252F%252Fhost/login` turns into
        // `//host/login`. Without this second check such a text would pass as the site's own.
        if (const std::optional<JiraLinkTarget> refused = offSite(text, sites))
            return *refused;
    }
    return ruleFor(text);
}
