/*
 * Sorts a tapped link: its address is resolved on the account's site and compared with that site,
 * and only a link that stays there can become a download or a page that gets credentials.
 */
#include "core_widgets/markdown/link_taps.h"

#include "core_widgets/markdown/markdown_builder.h"

#include <QRegularExpression>
#include <QUrl>

namespace link_taps {

namespace {
bool sameSite(const QUrl &a, const QUrl &b)
{
    // A port left out counts as the scheme's default, so an https address with port 443 written
    // out matches one without it.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}
} // namespace

LinkAction actionFor(const QString &link, const QString &baseUrl, const QString &linkText)
{
    const auto resolved = MarkdownBuilder::resolveOnSite(link.trimmed(), baseUrl);
    if (!resolved)
        return {};
    const QUrl url(*resolved);
    const QUrl site(baseUrl);
    LinkAction action;
    action.url = *resolved;
    if (!sameSite(url, site)) {
        action.kind = LinkAction::Kind::OpenPage;
        return action;
    }
    static const QRegularExpression attachment(
        QStringLiteral("/(?:secure/attachment|attachment/content)/([0-9]+)(?:/([^/?#]*))?"));
    // Only the path is matched. "/attachment/content/12" gives the id 12 and no name, so the
    // link's text names the file.
    const auto match = attachment.match(url.path());
    if (match.hasMatch()) {
        action.kind = LinkAction::Kind::Download;
        action.attachmentId = match.captured(1);
        const QString name = QUrl::fromPercentEncoding(match.captured(2).toUtf8());
        const QString text = linkText.trimmed();
        action.fileName = !name.isEmpty() ? name : !text.isEmpty() ? text : QStringLiteral("file");
        return action;
    }
    action.kind = LinkAction::Kind::OpenPage;
    action.sendsCredentials = true;
    return action;
}

} // namespace link_taps
