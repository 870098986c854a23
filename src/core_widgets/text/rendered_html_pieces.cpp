#include "core_widgets/text/rendered_html_pieces.h"

#include "core_widgets/markdown/rendered_text_sheets.h"
#include "core_widgets/rich_text/rendered_html.h"

#include <QColor>
#include <QRegularExpression>

namespace {

/// Dark mode draws text light, so a light background a Jira panel brings in its style
/// (`{panel:bgColor=#deebff}`) takes the theme's dark surface instead; light mode keeps it.
/// The sanitised HTML writes every kept style as "name: value;" and escapes quotes in text,
/// so only style attributes are touched.
QString darkenLightBackgrounds(const QString &html, const QColor &surface)
{
    static const QRegularExpression styleAttribute(QStringLiteral(R"re(style="([^"]*)")re"));
    static const QRegularExpression background(QStringLiteral(R"re(background-color: ([^;]+);)re"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &attribute : styleAttribute.globalMatch(html)) {
        QString style = attribute.captured(1);
        for (const QRegularExpressionMatch &declaration : background.globalMatch(attribute.captured(1))) {
            const QColor given = QColor::fromString(declaration.captured(1).trimmed());
            if (given.isValid() && given.lightnessF() > 0.5)
                style.replace(declaration.captured(0), QStringLiteral("background-color: ") + surface.name() + QLatin1Char(';'));
        }
        out += html.mid(last, attribute.capturedStart(1) - last) + style;
        last = attribute.capturedEnd(1);
    }
    return out + html.mid(last);
}

/// Jira writes its default text colour, a dark navy, around formatted words: on the dark
/// theme they take the theme's text colour, as on Jira's own dark theme, instead of all but
/// vanishing into the background.
QString lightenDefaultText(QString html, const QColor &text)
{
    static const QRegularExpression defaultInk(QStringLiteral(R"re((color="|(?<![-\w])color:\s*)#172b4d)re"),
                                               QRegularExpression::CaseInsensitiveOption);
    return html.replace(defaultInk, QStringLiteral("\\1") + text.name());
}

} // namespace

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
        const QString body =
            m_dark ? darkenLightBackgrounds(lightenDefaultText(piece.text, palette.text), palette.codeBackground)
                   : piece.text;
        const QString text = piece.kind == RenderedPiece::Kind::Html
                               ? QStringLiteral("<html><head><style>") + style + QStringLiteral("</style></head>") + body
                                     + QStringLiteral("</html>")
                               : piece.text;
        pieces.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(piece.kind)])},
                                  {QStringLiteral("text"), text}});
    }
    if (pieces == m_pieces)
        return;
    m_pieces = pieces;
    Q_EMIT piecesChanged();
}
