/*
 * Downloads linked pages, reads their title and icon with gumbo and keeps the outcome per address.
 * The caller polls: the first preview() of an address stores a loading mark, starts fetch() and
 * answers "loading"; when the task ends, its callback replaces the mark and emits changed, after
 * which another preview() gives the result. Failures are kept like successes, so a failed address
 * is not fetched again by the same object.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_link_previews.h"

#include "network/app_service/api_service.h"
#include "network/app_service/http_client.h"

#include <gumbo.h>

#include <QPointer>
#include <QUrl>

namespace {

// Searches depth first in document order, testing a node before its children. The node returned
// belongs to the gumbo output and dies with it.
const GumboNode *firstElement(const GumboNode *node, const std::function<bool(const GumboElement &)> &matches)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT)
        return nullptr;
    if (node->type == GUMBO_NODE_ELEMENT && matches(node->v.element))
        return node;
    const GumboVector &children = node->type == GUMBO_NODE_ELEMENT ? node->v.element.children : node->v.document.children;
    for (unsigned i = 0; i < children.length; ++i)
        if (const GumboNode *found = firstElement(static_cast<const GumboNode *>(children.data[i]), matches))
            return found;
    return nullptr;
}

// Joins the text of all nested elements; node kinds other than text, whitespace and element add
// nothing.
QString textOf(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE)
        return QString::fromUtf8(node->v.text.text);
    QString text;
    if (node->type == GUMBO_NODE_ELEMENT)
        for (unsigned i = 0; i < node->v.element.children.length; ++i)
            text += textOf(static_cast<const GumboNode *>(node->v.element.children.data[i]));
    return text;
}

std::optional<QString> attribute(const GumboElement &element, const char *name)
{
    const GumboAttribute *found = gumbo_get_attribute(&element.attributes, name);
    return found ? std::optional<QString>(QString::fromUtf8(found->value)) : std::nullopt;
}

} // namespace

LinkPreview readLinkPreview(const QByteArray &html)
{
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size()));
    // The placeholders stay when the page lacks the element; preview() later compares the icon
    // with noFavicon to set "hasFavicon".
    LinkPreview preview{LinkPreview::noTitle, LinkPreview::noFavicon};
    if (const GumboNode *title = firstElement(output->document, [](const GumboElement &e) { return e.tag == GUMBO_TAG_TITLE; }))
        preview.title = textOf(title);
    // The order is a preference: an "icon" link anywhere in the page wins over an earlier
    // "shortcut icon". The whole attribute value has to match.
    for (const char *rel : {"icon", "shortcut icon"}) {
        const GumboNode *link = firstElement(output->document, [rel](const GumboElement &e) {
            return e.tag == GUMBO_TAG_LINK && attribute(e, "rel") == QLatin1String(rel);
        });
        if (link) {
            preview.favicon = attribute(link->v.element, "href").value_or(QString());
            break;
        }
    }
    // The tree can go now because title and icon were copied into QStrings.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return preview;
}

JpdLinkPreviews::JpdLinkPreviews(QObject *parent)
    : QObject(parent)
{
}

QVariantMap JpdLinkPreviews::preview(const QString &address)
{
    const auto kept = m_previews.constFind(address);
    if (kept == m_previews.constEnd()) {
        const QUrl url(address);
        const bool web = url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
        // A missing ApiService is remembered as a failure too, so setApi has to come before the
        // first preview() of an address.
        if (!web || !m_api) {
            // The typed empty optional fills the outer optional with an empty inner one, meaning
            // failed; the bare std::nullopt used below leaves the outer one empty, meaning
            // loading. Swapping them would swap the two states.
            m_previews.insert(address, std::optional<LinkPreview>());
            return {{QStringLiteral("state"), QStringLiteral("failed")}};
        }
        // Stored before the task starts, so that a fetch that ends at once overwrites the mark and
        // not the reverse, and repeated asks start no second fetch.
        m_previews.insert(address, std::nullopt);
        ++m_fetches;
        [[maybe_unused]] auto task = m_tasks.run(fetch(address), [this, address](const std::optional<QByteArray> &page) {
            m_previews.insert(address, page ? std::optional<LinkPreview>(readLinkPreview(*page)) : std::optional<LinkPreview>());
            Q_EMIT changed();
        });
        return {{QStringLiteral("state"), QStringLiteral("loading")}};
    }
    if (!kept->has_value())
        return {{QStringLiteral("state"), QStringLiteral("loading")}};
    const std::optional<LinkPreview> &read = **kept;
    if (!read)
        return {{QStringLiteral("state"), QStringLiteral("failed")}};
    return {{QStringLiteral("state"), QStringLiteral("ready")},
            {QStringLiteral("title"), read->title.trimmed()},
            {QStringLiteral("favicon"), read->favicon == LinkPreview::noFavicon ? QString() : read->favicon},
            {QStringLiteral("hasFavicon"), read->favicon != LinkPreview::noFavicon}};
}

// The address is taken by value so that the coroutine holds its own copy while it is suspended.
QCoro::Task<std::optional<QByteArray>> JpdLinkPreviews::fetch(QString address)
{
    const std::shared_ptr<HttpClient> client = m_api->sharedClient();
    // Cut off a page that grows past the limit instead of keeping it: ending the guard aborts it.
    auto guard = std::make_shared<std::unique_ptr<QObject>>(std::make_unique<QObject>());
    auto tooLarge = std::make_shared<bool>(false);
    HttpRequest request;
    request.url = QUrl(address);
    request.withDefaultHeaders = false;
    request.decodeSuccessJson = false;
    request.stopWith = guard->get();
    request.onProgress = [guard, tooLarge](qint64 received, qint64 total) {
        // An announced total above the limit stops the transfer early, without waiting for that
        // many bytes. Once the guard is reset, later progress calls do nothing.
        if ((received > maxBytes || total > maxBytes) && *guard) {
            *tooLarge = true;
            guard->reset();
        }
    };
    const HttpExchange exchange = co_await client->send(std::move(request));
    // The body's size is tested again, so the limit holds even when no progress call reported the
    // excess.
    if (*tooLarge || !exchange.response || exchange.response->statusCode != 200 || exchange.response->body.size() > maxBytes)
        co_return std::nullopt;
    co_return exchange.response->body;
}
