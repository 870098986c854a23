/*
 * Turns Markdown text into a list of views for QML, together with the links those views refer to.
 * Each setter stores its value, emits its own change signal and calls rebuild, which waits for the
 * component to be complete and skips the build when its inputs equal those of the last one. linkOf
 * then resolves anchors against the links of that same build.
 */
#include "core_widgets/text/markdown_document.h"

#include "core_widgets/markdown/markdown_node.h"
#include "core_widgets/markdown/rendered_text_sheets.h"

MarkdownDocument::MarkdownDocument(QObject *parent)
    : QObject(parent)
{
}

void MarkdownDocument::setMarkdownText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT markdownTextChanged();
    rebuild();
}

void MarkdownDocument::setSheet(Sheet sheet)
{
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
    rebuild();
}

void MarkdownDocument::setPalette(Palette palette)
{
    if (palette == m_palette)
        return;
    m_palette = palette;
    Q_EMIT paletteChanged();
    rebuild();
}

void MarkdownDocument::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    rebuild();
}

void MarkdownDocument::setBaseUrl(const QString &baseUrl)
{
    if (baseUrl == m_baseUrl)
        return;
    m_baseUrl = baseUrl;
    Q_EMIT baseUrlChanged();
    rebuild();
}

QVariantMap MarkdownDocument::linkOf(const QString &anchor) const
{
    static const QString prefix = QStringLiteral("link:");
    if (!anchor.startsWith(prefix))
        return {};
    bool ok = false;
    // "link:2" parses to 2 and picks the third link; "link:x" fails to parse, and a negative or
    // too large number is out of range, so these give an empty map.
    const int index = anchor.mid(prefix.size()).toInt(&ok);
    if (!ok || index < 0 || index >= m_links.size())
        return {};
    const MarkdownLink &link = m_links[index];
    return {{QStringLiteral("text"), link.text},
            {QStringLiteral("destination"), link.destination},
            {QStringLiteral("title"), link.title}};
}

MarkdownStyleSheet MarkdownDocument::styleSheet() const
{
    const RenderedTextPalette colours =
        m_palette == Palette::Comment ? RenderedTextPalette::comment(m_dark) : RenderedTextPalette::description(m_dark);
    const MarkdownStyleSheet chosen = m_sheet == Sheet::Tables ? rendered_text_sheets::tableSheet(colours)
                                                               : rendered_text_sheets::linkSheet(colours);
    return MarkdownStyleSheet::fallback(rendered_text_sheets::appTheme(m_dark), 1).merge(chosen);
}

void MarkdownDocument::componentComplete()
{
    // classBegin cleared this flag, so values QML assigns during creation cause no build and this
    // one covers them all. An object made without QML starts with the flag true and builds on each
    // change.
    m_complete = true;
    rebuild();
}

void MarkdownDocument::rebuild()
{
    if (!m_complete)
        return;
    // The finished style sheet is compared, not the settings behind it, so a switch that yields an
    // equal sheet keeps the present views and emits nothing.
    auto source = std::make_tuple(m_text, styleSheet(), m_baseUrl);
    if (m_builtFrom == source)
        return;
    MarkdownBuilder builder(std::get<1>(source), MarkdownImageContext{m_baseUrl});
    const MarkdownBuild build = builder.build(parseMarkdown(m_text));
    m_builtFrom = std::move(source);
    // Links and views are both replaced before the signal, so a handler that calls linkOf gets the
    // links of the new views.
    m_links = build.links;
    m_views.clear();
    for (const MarkdownView &view : build.views)
        m_views.append(view.toVariant());
    Q_EMIT viewsChanged();
}
