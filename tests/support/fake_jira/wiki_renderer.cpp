/*
 * Turns Jira wiki markup into HTML in two layers. blocks() walks the lines and sorts each into a
 * macro, heading, quote, rule, list item, table row or paragraph line, and inlineHtml() turns the
 * text within them into tags, calling itself for nested markup. Paragraph lines and table rows are
 * collected, and lists stay open, until a line of another kind ends them. The Site supplies users,
 * attachments and the issue key, and its cloud flag chooses between two forms of links and images.
 * Stored values enter through render(), which reduces them to markup for toHtml().
 */
#include "support/fake_jira/wiki_renderer.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/seed_data.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <utility>
#include <vector>

namespace fake_jira {

namespace {

QString escaped(const QString &text)
{
    // Double quotes are replaced too, so the result fits into text and into double-quoted
    // attributes.
    return text.toHtmlEscaped();
}

QString stringAt(const boost::json::object &object, const char *key)
{
    // An absent key and a value that is no string both give a null QString, so an id stored as a
    // number reads as empty.
    const boost::json::value *value = object.if_contains(key);
    return value && value->is_string() ? QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()))
                                       : QString();
}

/// Characters a backslash takes their markup meaning from.
bool isEscapable(QChar c)
{
    // Before any other character the backslash itself is kept, so "C:\temp" comes out unchanged.
    return QStringLiteral("[]{}*_!|^~+-?#\\()").contains(c);
}

// No token is the beginning of another, so at most one can match at a position and their order
// does not matter.
const std::pair<const char *, const char *> emoticons[] = {
    {"(flagoff)", "flag_grey"}, {"(flag)", "flag"},          {"(off)", "lightbulb"},     {"(on)", "lightbulb_on"},
    {"(*r)", "star_red"},       {"(*g)", "star_green"},      {"(*b)", "star_blue"},      {"(*)", "star_yellow"},
    {"(y)", "thumbs_up"},       {"(n)", "thumbs_down"},      {"(i)", "information"},     {"(/)", "check"},
    {"(x)", "error"},           {"(!)", "warning"},          {"(+)", "add"},             {"(-)", "forbidden"},
    {"(?)", "help_16"},         {":)", "smile"},             {":(", "sad"},              {":P", "tongue"},
    {":D", "biggrin"},          {";)", "wink"},
};

// Each mark works in two forms, bare as in "*b*" and braced as in "{*}b{*}".
const std::pair<QChar, const char *> simpleMarks[] = {
    {QLatin1Char('*'), "b"}, {QLatin1Char('_'), "em"}, {QLatin1Char('+'), "ins"},
    {QLatin1Char('-'), "del"}, {QLatin1Char('^'), "sup"}, {QLatin1Char('~'), "sub"},
};

// Holds the state of the blocks still open in one text. blocks() ends with a flush, so nothing is
// left over when it returns.
class Renderer
{
public:
    explicit Renderer(const WikiRenderer::Site &site) : m_site(site) {}

    QString blocks(const QString &markup)
    {
        QString out;
        QStringList lines = markup.split(QLatin1Char('\n'));
        // A backslash before the brace keeps a macro from being recognised. Only code and panel
        // take parameters after a colon.
        static const QRegularExpression macro(QStringLiteral(R"((?<!\\)\{(code(?::[^}]*)?|noformat|quote|panel(?::[^}]*)?)\})"));
        static const QRegularExpression heading(QStringLiteral(R"(^h([1-6])\.\s*(.*)$)"));
        static const QRegularExpression quoteLine(QStringLiteral(R"(^bq\.\s+(.*)$)"));
        // The blank after the markers is required: "* item" is a list item, while "*bold* text"
        // stays a paragraph with a bold word.
        static const QRegularExpression listLine(QStringLiteral(R"(^([*#]+|-)\s+(.*)$)"));
        static const QRegularExpression rule(QStringLiteral(R"(^-{4,}\s*$)"));
        // The macro branch moves the index itself, forward over the lines of a body and back by
        // one to read a remainder again.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // Macros come first and may start anywhere in a line, so the body is taken out whole
            // before its lines could pass for headings, lists or rows.
            if (const QRegularExpressionMatch found = macro.match(line); found.hasMatch()) {
                const QString before = line.left(found.capturedStart());
                if (!before.trimmed().isEmpty())
                    paragraphLine(before, out);
                // Whatever is still open belongs before the macro and must be written before its
                // HTML.
                flush(out);
                const QString head = found.captured(1);
                const QString name = head.section(QLatin1Char(':'), 0, 0);
                // The closing marker has no parameters: "{code:cpp}" is closed by "{code}".
                const QString closing = QLatin1Char('{') + name + QLatin1Char('}');
                QString rest = line.mid(found.capturedEnd());
                QString body;
                qsizetype end = rest.indexOf(closing);
                // Joins lines until one holds the closing marker. Advancing the outer index here
                // keeps the body from being read again as ordinary lines.
                while (end < 0 && i + 1 < lines.size()) {
                    body += rest + QLatin1Char('\n');
                    rest = lines[++i];
                    end = rest.indexOf(closing);
                }
                // Without a closing marker the body runs to the end of the text.
                body += end < 0 ? rest : rest.left(end);
                out += macroHtml(head, body);
                // What follows the closing marker on its line is read as a line of its own.
                if (end >= 0 && !rest.mid(end + closing.size()).trimmed().isEmpty()) {
                    // For "{code}x{code} tail" the current line becomes " tail", and stepping back
                    // lets the loop's increment land on it again.
                    lines[i] = rest.mid(end + closing.size());
                    --i;
                }
                continue;
            }
            if (line.trimmed().isEmpty()) {
                flush(out);
            } else if (const QRegularExpressionMatch h = heading.match(line); h.hasMatch()) {
                flush(out);
                const QString text = h.captured(2);
                // The anchor name is the heading without its non-word characters: "h2. Next steps"
                // gets the name "Nextsteps".
                out += QStringLiteral("<h%1><a name=\"%2\"></a>%3</h%1>\n")
                           .arg(h.captured(1), escaped(QString(text).remove(QRegularExpression(QStringLiteral("\\W")))),
                                inlineHtml(text));
            } else if (const QRegularExpressionMatch q = quoteLine.match(line); q.hasMatch()) {
                flush(out);
                out += QLatin1String("<blockquote><p>") + inlineHtml(q.captured(1)) + QLatin1String("</p></blockquote>\n");
            } else if (rule.match(line).hasMatch()) {
                flush(out);
                out += QLatin1String("<hr />\n");
            } else if (const QRegularExpressionMatch item = listLine.match(line); item.hasMatch()) {
                // The lists are left open here, so that consecutive items share one list; listItem
                // closes just what the new item leaves.
                flushParagraph(out);
                flushTable(out);
                listItem(item.captured(1), inlineHtml(item.captured(2)), out);
            } else if (line.startsWith(QLatin1Char('|'))) {
                flushParagraph(out);
                closeLists(out);
                // Rows are kept as raw markup and rendered together, since the table's frame has
                // to surround all of them.
                m_table.push_back(line);
            } else {
                paragraphLine(line, out);
            }
        }
        // The last block has no following line that would end it.
        flush(out);
        return out;
    }

private:
    void paragraphLine(const QString &line, QString &out)
    {
        closeLists(out);
        flushTable(out);
        // Rendered line by line, so inline markup cannot reach from one line into the next. The
        // join in flushParagraph turns each line break into a br tag.
        m_paragraph.push_back(inlineHtml(line));
    }

    // At most one of the three is open at a time, because each kind of line closes the others
    // first; the order of the calls does not change the output.
    void flush(QString &out)
    {
        flushParagraph(out);
        closeLists(out);
        flushTable(out);
    }

    void flushParagraph(QString &out)
    {
        // Blank lines flush as well, and without this test each would produce an empty paragraph.
        if (m_paragraph.isEmpty())
            return;
        out += QLatin1String("<p>") + m_paragraph.join(QStringLiteral("<br/>\n")) + QLatin1String("</p>\n");
        m_paragraph.clear();
    }

    static QString listOpening(QChar marker)
    {
        if (marker == QLatin1Char('#'))
            return QStringLiteral("<ol>\n");
        if (marker == QLatin1Char('-'))
            return QStringLiteral("<ul class=\"alternate\" type=\"square\">\n");
        return QStringLiteral("<ul>\n");
    }

    static QString listClosing(QChar marker)
    {
        return marker == QLatin1Char('#') ? QStringLiteral("</ol>\n") : QStringLiteral("</ul>\n");
    }

    // An item's li tag stays open until the next item or the end of the list, so that a deeper
    // list can nest inside it. For "* a", "** b", "* c" the second line opens a list within a's
    // item; the third closes that list and then a's item before it starts its own.
    void listItem(const QString &markers, const QString &html, QString &out)
    {
        // The lists above that this item stays inside: the same markers, one per depth.
        qsizetype keep = 0;
        // Compares type as well as depth: after "**" the markers "*#" keep one list, and the inner
        // one is closed and replaced by a numbered list.
        while (keep < qsizetype(m_lists.size()) && keep < markers.size() && m_lists[size_t(keep)] == markers[keep])
            ++keep;
        while (qsizetype(m_lists.size()) > keep) {
            out += QLatin1String("</li>\n") + listClosing(m_lists.back());
            m_lists.pop_back();
        }
        // Equal depth means that an earlier item is still open in this list. In a newly opened
        // list there is none to close.
        if (qsizetype(m_lists.size()) == markers.size())
            out += QLatin1String("</li>\n");
        while (qsizetype(m_lists.size()) < markers.size()) {
            // The current depth is the index of the next marker to open, so an item that starts at
            // "**" opens two lists.
            out += listOpening(markers[qsizetype(m_lists.size())]);
            m_lists.push_back(markers[qsizetype(m_lists.size())]);
        }
        out += QLatin1String("\t<li>") + html;
    }

    void closeLists(QString &out)
    {
        // Innermost first, so that the tags close in the reverse order of their opening.
        while (!m_lists.empty()) {
            out += QLatin1String("</li>\n") + listClosing(m_lists.back());
            m_lists.pop_back();
        }
    }

    /// A table row's cells: "||" opens a heading cell, "|" a plain one; pipes inside
    /// links and escaped ones belong to the cell.
    static std::vector<std::pair<bool, QString>> cellsOf(const QString &row)
    {
        // In "||Key|Summary|" the double bar gives the heading cell "Key" and the single one the
        // plain cell "Summary". The last bar only ends the row.
        std::vector<std::pair<bool, QString>> cells;
        qsizetype i = 0;
        while (i < row.size() && row[i] == QLatin1Char('|')) {
            const bool heading = i + 1 < row.size() && row[i + 1] == QLatin1Char('|');
            i += heading ? 2 : 1;
            const qsizetype start = i;
            int brackets = 0;
            // A bar ends the cell only outside brackets, so "[Plan|#top]" remains in one cell.
            while (i < row.size() && !(row[i] == QLatin1Char('|') && brackets == 0)) {
                if (row[i] == QLatin1Char('\\'))
                    ++i;
                else if (row[i] == QLatin1Char('['))
                    ++brackets;
                else if (row[i] == QLatin1Char(']') && brackets > 0)
                    --brackets;
                ++i;
            }
            const QString content = row.mid(start, i - start).trimmed();
            // Empty text after the last bar is no cell, but an empty cell between two bars is
            // kept, so the columns stay aligned.
            if (i < row.size() || !content.isEmpty())
                cells.emplace_back(heading, content);
        }
        return cells;
    }

    void flushTable(QString &out)
    {
        if (m_table.isEmpty())
            return;
        out += QLatin1String("<div class='table-wrap'>\n<table class='confluenceTable'><tbody>\n");
        for (const QString &row : std::as_const(m_table)) {
            out += QLatin1String("<tr>\n");
            for (const auto &[heading, content] : cellsOf(row))
                out += heading ? QStringLiteral("<th class='confluenceTh'>%1</th>\n").arg(inlineHtml(content))
                               : QStringLiteral("<td class='confluenceTd'>%1</td>\n").arg(inlineHtml(content));
            out += QLatin1String("</tr>\n");
        }
        out += QLatin1String("</tbody></table>\n</div>\n");
        m_table.clear();
    }

    QString macroHtml(const QString &head, QString body)
    {
        // Drops the one line break next to each marker, as when the markers stand on lines of
        // their own. Further blank lines belong to the body.
        if (body.startsWith(QLatin1Char('\n')))
            body.remove(0, 1);
        if (body.endsWith(QLatin1Char('\n')))
            body.chop(1);
        // The body is markup again and gets a Renderer of its own, so its open blocks do not mix
        // with those of this one.
        if (head == u"quote")
            return QLatin1String("<blockquote>\n") + Renderer(m_site).blocks(body) + QLatin1String("</blockquote>\n");
        if (head.section(QLatin1Char(':'), 0, 0) == u"panel")
            return panelHtml(head.section(QLatin1Char(':'), 1), body);
        if (head == u"noformat")
            return QLatin1String("<div class=\"preformatted panel\" style=\"border-width: 1px;\"><div "
                                 "class=\"preformattedContent panelContent\">\n<pre>")
                + escaped(body) + QLatin1String("</pre>\n</div></div>\n");
        // A code block without a language is Java's.
        const QString language = head.contains(QLatin1Char(':')) ? head.section(QLatin1Char(':'), 1) : QStringLiteral("java");
        // Both values go into one arg() call, so a "%1" inside the code is shown as it is and not
        // replaced.
        return QStringLiteral("<div class=\"code panel\" style=\"border-width: 1px;\"><div class=\"codeContent "
                              "panelContent\">\n<pre class=\"code-%1\">%2</pre>\n</div></div>\n")
            .arg(escaped(language), escaped(body));
    }

    /// A panel as Jira draws it: its colours in its own styles, its title in a header.
    QString panelHtml(const QString &parameters, const QString &body)
    {
        QString title, background;
        for (const QString &parameter : parameters.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QString name = parameter.section(QLatin1Char('='), 0, 0).trimmed();
            // Takes everything after the first equals sign, so a value may contain further ones.
            const QString value = parameter.section(QLatin1Char('='), 1).trimmed();
            if (name == u"title")
                title = value;
            else if (name == u"bgColor")
                background = QStringLiteral("background-color: ") + escaped(value) + QLatin1Char(';');
        }
        // For "title=Note|bgColor=#ffe" the style begins with "background-color: #ffe;", here and
        // on the content below. Without a colour the placeholder becomes empty.
        QString out = QStringLiteral("<div class=\"panel\" style=\"%1border-width: 1px;\">").arg(background);
        if (!title.isEmpty())
            out += QStringLiteral("<div class=\"panelHeader\" style=\"border-bottom-width: 1px;\"><b>%1</b></div>")
                       .arg(escaped(title));
        out += QStringLiteral("<div class=\"panelContent\" style=\"%1\">\n").arg(background);
        return out + Renderer(m_site).blocks(body) + QLatin1String("</div></div>\n");
    }

    QString attachmentId(const QString &name) const
    {
        // The first attachment with the name wins when several share it. An unknown name gets the
        // id "0", so a link is still written.
        for (const boost::json::value &attachment : m_site.attachments)
            if (attachment.is_object() && stringAt(attachment.as_object(), "filename") == name)
                return stringAt(attachment.as_object(), "id");
        return QStringLiteral("0");
    }

    QString mention(const QString &reference) const
    {
        const bool byAccount = reference.startsWith(u"accountId:");
        // The prefix "accountId:" is 10 characters long.
        const QString id = byAccount ? reference.mid(10) : reference;
        const boost::json::object *user = m_site.user ? m_site.user(id) : nullptr;
        // A user that cannot be looked up is shown by the id from the markup.
        const QString shown = user ? stringAt(*user, "displayName") : id;
        if (m_site.cloud)
            return QStringLiteral("<a href=\"{baseUrl}/secure/ViewProfile.jspa?accountId=%1\" class=\"user-hover\" "
                                  "rel=\"%1\" data-account-id=\"%1\">%2</a>")
                .arg(escaped(QString::fromLatin1(QUrl::toPercentEncoding(id))), escaped(shown));
        return QStringLiteral("<a href=\"{baseUrl}/secure/ViewProfile.jspa?name=%1\" class=\"user-hover\" rel=\"%2\">%3</a>")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(id)), escaped(id), escaped(shown));
    }

    QString attachmentLink(const QString &name) const
    {
        const QString id = attachmentId(name);
        const QString title = escaped(name + QLatin1String(" attached to ") + m_site.issueKey);
        if (m_site.cloud)
            return QStringLiteral("<span class=\"nobr\"><a href=\"/rest/api/3/attachment/content/%1\" title=\"%2\" "
                                  "data-attachment-name=\"%3\" data-attachment-type=\"file\">%3</a></span>")
                .arg(id, title, escaped(name));
        // The name is percent-encoded in the address: id 7 and "a b.png" give "7/7_a%20b.png". All
        // values are passed in one arg() call, since in a chained one that "%20" would count as a
        // placeholder. "{baseUrl}" stays in the output as it is.
        return QStringLiteral("<span class=\"nobr\"><a href=\"{baseUrl}/secure/attachment/%1/%1_%2\" title=\"%3\">%4<sup>"
                              "<img class=\"rendericon\" src=\"{baseUrl}/images/icons/link_attachment_7.gif\" height=\"7\" "
                              "width=\"7\" align=\"absmiddle\" alt=\"\" border=\"0\"/></sup></a></span>")
            .arg(id, QString::fromLatin1(QUrl::toPercentEncoding(name)), title, escaped(name));
    }

    QString link(const QString &inner)
    {
        if (inner.startsWith(QLatin1Char('~')))
            return mention(inner.mid(1));
        if (inner.startsWith(QLatin1Char('^')))
            return attachmentLink(inner.mid(1));
        // The last bar separates the target, so a label may contain bars itself.
        const qsizetype bar = inner.lastIndexOf(QLatin1Char('|'));
        const QString target = bar < 0 ? inner : inner.mid(bar + 1);
        // A label is markup and may hold marks, but a bare target is only escaped, so underscores
        // in an address do not become emphasis.
        const QString shown = bar < 0 ? escaped(inner) : inlineHtml(inner.left(bar));
        return QStringLiteral("<a href=\"%1\" class=\"external-link\" rel=\"nofollow\">%2</a>").arg(escaped(target), shown);
    }

    QString image(const QString &inner) const
    {
        const QString name = inner.section(QLatin1Char('|'), 0, 0);
        // In "pic.png|thumbnail" the part after the first bar holds the options. This one affects
        // only attachments outside the cloud form.
        const bool thumbnail = inner.section(QLatin1Char('|'), 1).contains(u"thumbnail");
        // A web address is used directly and needs no attachment.
        if (name.startsWith(u"http://") || name.startsWith(u"https://"))
            return QStringLiteral("<span class=\"image-wrap\" style=\"\"><img src=\"%1\" style=\"border: 0px solid black\" "
                                  "/></span>")
                .arg(escaped(name));
        const QString id = attachmentId(name);
        if (m_site.cloud)
            return QStringLiteral("<span class=\"image-wrap\" style=\"\"><img src=\"/rest/api/3/attachment/content/%1\" "
                                  "alt=\"%2\" data-attachment-name=\"%2\" data-attachment-type=\"file\" height=\"250\" "
                                  "width=\"400\" style=\"border: 0px solid black\" /></span>")
                .arg(id, escaped(name));
        const QString file = QStringLiteral("{baseUrl}/secure/attachment/%1/%1_%2").arg(id, QString::fromLatin1(QUrl::toPercentEncoding(name)));
        if (!thumbnail)
            return QStringLiteral("<span class=\"image-wrap\" style=\"\"><img src=\"%1\" style=\"border: 0px solid black\" "
                                  "/></span>")
                .arg(file);
        return QStringLiteral("<span class=\"image-wrap\" style=\"\"><a id=\"%1_thumb\" href=\"%2\" title=\"%3\" "
                              "file-preview-type=\"image\" file-preview-id=\"%1\" file-preview-title=\"%3\"><img "
                              "src=\"{baseUrl}/secure/thumbnail/%1/_thumb_%1.png\" style=\"border: 0px solid black\" "
                              "/></a></span>")
            .arg(id, file, escaped(name));
    }

    static bool isWordCharacter(const QString &text, qsizetype at)
    {
        // Positions before the start and past the end count as no word character, so a mark may
        // stand at either edge of the text.
        return at >= 0 && at < text.size() && text[at].isLetterOrNumber();
    }

    /// Where a simple mark opened at `at` closes: a mark not after a blank and not before a letter.
    static qsizetype closingMark(const QString &text, qsizetype at)
    {
        const QChar mark = text[at];
        // A mark inside a word opens nothing, which keeps the hyphen of "well-known" and the star
        // of "2*3" as plain text.
        if (isWordCharacter(text, at - 1) || at + 1 >= text.size() || text[at + 1].isSpace() || text[at + 1] == mark)
            return -1;
        // Starts two places on, so there is at least one character between the marks. In "*bold*"
        // the mark at 0 closes at 5.
        for (qsizetype j = at + 2; j < text.size(); ++j)
            if (text[j] == mark && !text[j - 1].isSpace() && text[j - 1] != QLatin1Char('\\') && !isWordCharacter(text, j + 1))
                return j;
        return -1;
    }

    // Tries each construct at the current position and, on a match, jumps past its end. A
    // construct that is not closed falls through to the last step and is written as plain
    // characters.
    QString inlineHtml(const QString &text)
    {
        QString out;
        qsizetype i = 0;
        const auto startsWithAt = [&text](qsizetype at, const QString &token) {
            return QStringView(text).mid(at).startsWith(token);
        };
        while (i < text.size()) {
            const QChar c = text[i];
            // Must come before the escape test: the backslash can itself be escaped, and that test
            // would print one instead of breaking the line.
            if (c == QLatin1Char('\\') && startsWithAt(i, QStringLiteral("\\\\"))) {
                out += QLatin1String("<br/>\n");
                i += 2;
                continue;
            }
            if (c == QLatin1Char('\\') && i + 1 < text.size() && isEscapable(text[i + 1])) {
                out += escaped(text.mid(i + 1, 1));
                i += 2;
                continue;
            }
            if (startsWithAt(i, QStringLiteral("{{"))) {
                // The content is rendered as markup again, so marks inside monospaced text still
                // work.
                if (const qsizetype end = text.indexOf(QLatin1String("}}"), i + 2); end >= 0) {
                    out += QLatin1String("<tt>") + inlineHtml(text.mid(i + 2, end - i - 2)) + QLatin1String("</tt>");
                    i = end + 2;
                    continue;
                }
            }
            if (startsWithAt(i, QStringLiteral("{color:"))) {
                const qsizetype head = text.indexOf(QLatin1Char('}'), i);
                const qsizetype end = head < 0 ? -1 : text.indexOf(QLatin1String("{color}"), head);
                if (end >= 0) {
                    // Both "{color:" and "{color}" are 7 characters long. In
                    // "{color:red}hi{color}" head is 10 and end is 13, so the colour is "red", the
                    // text is "hi" and reading goes on at 20.
                    out += QStringLiteral("<font color=\"%1\">").arg(escaped(text.mid(i + 7, head - i - 7)))
                        + inlineHtml(text.mid(head + 1, end - head - 1)) + QLatin1String("</font>");
                    i = end + 7;
                    continue;
                }
            }
            bool marked = false;
            for (const auto &[mark, tag] : simpleMarks) {
                const QString braced = QLatin1Char('{') + mark + QLatin1Char('}');
                qsizetype innerStart = -1;
                qsizetype end = -1;
                qsizetype closingSize = 0;
                if (startsWithAt(i, braced)) {
                    innerStart = i + 3;
                    // The braced form closes at the next identical token without regard to its
                    // neighbours, so it also works in the middle of a word.
                    end = text.indexOf(braced, innerStart);
                    closingSize = 3;
                } else if (c == mark) {
                    innerStart = i + 1;
                    end = closingMark(text, i);
                    closingSize = 1;
                }
                // Without a closing mark the next kind is tried; if none fits, the character is
                // written as it stands.
                if (end < 0)
                    continue;
                out += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), inlineHtml(text.mid(innerStart, end - innerStart)));
                // In "a *b* c" the mark opens at 2 and closes at 4, so reading goes on at 5 with
                // the blank.
                i = end + closingSize;
                marked = true;
                break;
            }
            if (marked)
                continue;
            if (c == QLatin1Char('[')) {
                // Empty brackets are no link and stay in the text.
                if (const qsizetype end = text.indexOf(QLatin1Char(']'), i + 1); end > i + 1) {
                    out += link(text.mid(i + 1, end - i - 1));
                    i = end + 1;
                    continue;
                }
            }
            if (c == QLatin1Char('!') && i + 1 < text.size() && !text[i + 1].isSpace()) {
                const qsizetype end = text.indexOf(QLatin1Char('!'), i + 1);
                // An exclamation mark before a blank or at the end of the text opens no image, so
                // "Wow! Great!" remains plain.
                if (end > i + 1 && !text[end - 1].isSpace()) {
                    out += image(text.mid(i + 1, end - i - 1));
                    i = end + 1;
                    continue;
                }
            }
            bool emoticon = false;
            // Tokens such as "(*)" begin with a character that is no mark, so they are consumed
            // whole here before their star could open bold text.
            for (const auto &[token, picture] : emoticons) {
                if (!startsWithAt(i, QLatin1String(token)))
                    continue;
                out += QStringLiteral("<img class=\"emoticon\" src=\"{baseUrl}/images/icons/emoticons/%1.png\" height=\"16\" "
                                      "width=\"16\" align=\"absmiddle\" alt=\"\" border=\"0\"/>")
                           .arg(QLatin1String(picture));
                i += qsizetype(qstrlen(token));
                emoticon = true;
                break;
            }
            if (emoticon)
                continue;
            // Works on single UTF-16 units; the halves of a surrogate pair pass unchanged and meet
            // again in the output.
            out += escaped(QString(c));
            ++i;
        }
        return out;
    }

    // A reference and not a copy: the Site has to outlive the Renderer.
    const WikiRenderer::Site &m_site;
    // Lines already rendered to HTML, unlike the raw rows in m_table.
    QStringList m_paragraph;
    // One marker per open list, outermost first, so its size is the current depth.
    std::vector<QChar> m_lists;
    QStringList m_table;
};

} // namespace

QString WikiRenderer::toHtml(const QString &markup, const Site &site)
{
    QString html = Renderer(site).blocks(markup);
    // Each block ends with a line break, which the finished text does not carry. Empty markup
    // gives an empty string.
    while (html.endsWith(QLatin1Char('\n')))
        html.chop(1);
    return html;
}

WikiRenderer::Site WikiRenderer::siteOf(const SeedData &seed, const boost::json::object &issue)
{
    Site site;
    site.cloud = seed.cloud;
    site.issueKey = stringAt(issue, "key");
    // The lookup refers to the seed, so the Site must not be used after the seed is gone.
    site.user = [&seed](const QString &reference) { return seed.user(reference); };
    // An issue without fields or without an attachment array leaves the list at its default, and
    // attachment names then resolve to the id "0".
    if (const auto *fields = issue.if_contains("fields"); fields && fields->is_object())
        if (const auto *attachments = fields->as_object().if_contains("attachment"); attachments && attachments->is_array())
            site.attachments = attachments->as_array();
    return site;
}

QString WikiRenderer::render(const boost::json::value &stored, const Site &site)
{
    // A text written as version 2 markup is kept as a document of its lines, which give it back.
    if (DocumentText::isDocument(stored))
        return toHtml(DocumentText::toWiki(stored), site);
    // A value that is neither a document nor a string, such as null, renders as an empty text.
    const boost::json::string *text = stored.if_string();
    return toHtml(text ? QString::fromUtf8(text->data(), qsizetype(text->size())) : QString(), site);
}

} // namespace fake_jira
