#include "core_widgets/text/rendered_html_pieces.h"

#include "core_widgets/markdown/rendered_text_sheets.h"
#include "core_widgets/rich_text/rendered_html.h"

RenderedHtmlPieces::RenderedHtmlPieces(QObject *parent)
    : QObject(parent)
{
}

void RenderedHtmlPieces::setHtml(const QString &html)
{
    if (html == m_html)
        return;
    m_html = html;
    Q_EMIT htmlChanged();
    rebuild();
}

void RenderedHtmlPieces::setBaseUrl(const QString &baseUrl)
{
    if (baseUrl == m_baseUrl)
        return;
    m_baseUrl = baseUrl;
    Q_EMIT baseUrlChanged();
    rebuild();
}

void RenderedHtmlPieces::setCommentPalette(bool comment)
{
    if (comment == m_commentPalette)
        return;
    m_commentPalette = comment;
    Q_EMIT commentPaletteChanged();
    rebuild();
}

void RenderedHtmlPieces::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    rebuild();
}

void RenderedHtmlPieces::rebuild()
{
    static const char *const kinds[] = {"table", "linked", "html"};
    const RenderedTextPalette palette =
        m_commentPalette ? RenderedTextPalette::comment(m_dark) : RenderedTextPalette::description(m_dark);
    const QString style = rendered_text_sheets::htmlStyle(palette);
    QVariantList pieces;
    for (const RenderedPiece &piece : renderedPieces(m_html, m_baseUrl)) {
        const QString text = piece.kind == RenderedPiece::Kind::Html
                               ? QStringLiteral("<html><head><style>") + style + QStringLiteral("</style></head>")
                                     + piece.text + QStringLiteral("</html>")
                               : piece.text;
        pieces.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(piece.kind)])},
                                  {QStringLiteral("text"), text}});
    }
    if (pieces == m_pieces)
        return;
    m_pieces = pieces;
    Q_EMIT piecesChanged();
}
