/*
 * Builds a card's texts from an issue whose fields may be missing; absent values count as empty
 * text. The summary and the parent line are shortened by cut(), which counts graphemes rather than
 * UTF-16 units, while the extra field lines keep their full length.
 */
#include "screens/board_screen/common/card_texts.h"

#include "core_widgets/fields/functions/html_text.h"

#include <QTextBoundaryFinder>

namespace board_card_texts {

namespace {

const QString ellipsis = QStringLiteral("\u2026");
const QString noBreakEntity = QStringLiteral("&nbsp;");

} // namespace

QString cut(const QString &text, int limit)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // The end of the (limit - 1)th character, and whether there are more than `limit`.
    qsizetype keep = 0;
    int count = 0;
    while (graphemes.toNextBoundary() >= 0) {
        ++count;
        // With a limit of 5, "abcdefg" sets keep after "d" and returns "abcd…" when the sixth
        // character is met. "abcde" never gets to a sixth and comes back whole.
        if (count == limit - 1)
            keep = graphemes.position();
        if (count > limit)
            return text.left(keep) + ellipsis;
    }
    return text;
}

QString summary(const model::Issue &issue)
{
    return cut(issue.fields ? issue.fields->summary.value_or(QString()) : QString(), 80);
}

QString parentLine(const model::Issue &issue)
{
    const std::optional<model::Parent> parent = issue.fields ? issue.fields->parent : std::nullopt;
    QString line = (parent ? parent->key.value_or(QString()) : QString()) + QLatin1Char(' ');
    const OptString parentSummary = parent && parent->fields ? parent->fields->summary : std::nullopt;
    if (parentSummary)
        line += QLatin1Char(':') + *parentSummary;
    return cut(line, 50);
}

QStringList extraFieldLines(const model::Issue &issue)
{
    QStringList lines;
    if (!issue.extraFields)
        return lines;
    for (const model::ExtraFields &field : *issue.extraFields) {
        // A text that is present wins over the HTML, even when it is empty.
        if (field.text) {
            // The site escapes the text as it does the html.
            lines << HtmlText::decodeReferences(*field.text);
            continue;
        }
        // Missing HTML is turned into "null" so that one test skips both. The entities go first,
        // or a field of nothing but "&nbsp;" would add a blank line.
        const QString html = QString(field.html.value_or(QStringLiteral("null"))).remove(noBreakEntity);
        if (html.isEmpty() || html == QLatin1String("null"))
            continue;
        lines << HtmlText::decodeReferences(HtmlText::textContent(html));
    }
    return lines;
}

} // namespace board_card_texts
