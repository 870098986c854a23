/*
 * Turns a rich-text document tree into wiki markup or HTML, and plain text into such a tree.
 * toWiki and toHtml first test the root with isDocument, then run a Writer whose one flag picks
 * the spelling. Inside it, blocks() handles a child list, block() one block node and inlines() the
 * text within; block() calls blocks() again for list items, so nested lists are walked by
 * recursion. Missing or wrongly typed parts read as empty through stringOf and childrenOf instead
 * of raising an error.
 */
#include "support/fake_jira/document_text.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {
// if_contains gives a null pointer for an absent member, so a missing value and one of another
// kind both come out as an empty string.
QString stringOf(const boost::json::value *value)
{
    if (!value || !value->is_string())
        return {};
    return QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
}

QString nodeType(const boost::json::object &node)
{
    return stringOf(node.if_contains("type"));
}

const boost::json::array *childrenOf(const boost::json::object &node)
{
    const auto *content = node.if_contains("content");
    return content && content->is_array() ? &content->get_array() : nullptr;
}

struct Marks {
    bool strong = false;
    bool em = false;
    bool code = false;
    QString href;
};

// The flags add up over the list, so the order of marks does not matter for them. With several
// links the last one sets href; a link without a string href leaves it empty, which marked()
// treats as no link.
Marks marksOf(const boost::json::object &node)
{
    Marks marks;
    const auto *list = node.if_contains("marks");
    if (!list || !list->is_array())
        return marks;
    for (const auto &mark : list->get_array()) {
        const auto *object = mark.if_object();
        if (!object)
            continue;
        const QString type = nodeType(*object);
        marks.strong |= type == u"strong";
        marks.em |= type == u"em";
        marks.code |= type == u"code";
        if (type == u"link") {
            const auto *attrs = object->if_contains("attrs");
            marks.href = attrs && attrs->is_object() ? stringOf(attrs->get_object().if_contains("href")) : QString();
        }
    }
    return marks;
}

// One writer walks the document for both targets; only the spelling of each piece differs.
class Writer
{
public:
    explicit Writer(bool html) : m_html(html) {}

    QString blocks(const boost::json::object &document)
    {
        QStringList out;
        if (const auto *children = childrenOf(document)) {
            for (const auto &child : *children) {
                if (const auto *object = child.if_object())
                    out << block(*object);
            }
        }
        return out.join(m_html ? QString() : QStringLiteral("\n"));
    }

private:
    QString block(const boost::json::object &node)
    {
        const QString type = nodeType(node);
        const QString text = inlines(node);
        if (type == u"heading") {
            const auto *attrs = node.if_contains("attrs");
            const auto *level = attrs && attrs->is_object() ? attrs->get_object().if_contains("level") : nullptr;
            // Only a level held as a signed integer counts, otherwise 1 is used. Level 2 with the
            // text Plan gives "h2. Plan" in wiki form. The two-argument arg() fills both places in
            // one pass, so a "%1" inside the text stays as it is.
            const QString n = QString::number(level && level->is_int64() ? level->as_int64() : 1);
            return m_html ? QStringLiteral("<h%1>%2</h%1>").arg(n, text) : QStringLiteral("h%1. %2").arg(n, text);
        }
        if (type == u"bulletList" || type == u"orderedList") {
            QStringList items;
            if (const auto *children = childrenOf(node)) {
                for (const auto &item : *children) {
                    const auto *object = item.if_object();
                    if (!object)
                        continue;
                    // An item holds blocks of its own, so it goes back through blocks(); two
                    // orderedList items A and B become "# A" and "# B" on separate lines.
                    const QString itemText = blocks(*object);
                    items << (m_html ? QStringLiteral("<li>%1</li>").arg(itemText)
                                     : (type == u"bulletList" ? QStringLiteral("* ") : QStringLiteral("# ")) + itemText);
                }
            }
            if (!m_html)
                return items.join(u'\n');
            const QString tag = type == u"bulletList" ? QStringLiteral("ul") : QStringLiteral("ol");
            return QStringLiteral("<%1>%2</%1>").arg(tag, items.join(QString()));
        }
        if (type == u"codeBlock")
            return m_html ? QStringLiteral("<pre>%1</pre>").arg(text) : QStringLiteral("{code}%1{code}").arg(text);
        if (type == u"paragraph" && m_html)
            return QStringLiteral("<p>%1</p>").arg(text);
        // Reached by wiki paragraphs, and in both forms by block types not named above, which keep
        // their inline text but get no wrapping.
        return text;
    }

    QString inlines(const boost::json::object &node)
    {
        QString out;
        const auto *children = childrenOf(node);
        if (!children)
            return out;
        for (const auto &child : *children) {
            const auto *object = child.if_object();
            if (!object)
                continue;
            // Inline nodes of other types are descended into, so text nested in them still comes
            // out; one without children adds nothing.
            const QString type = nodeType(*object);
            if (type == u"text")
                out += marked(*object);
            else if (type == u"hardBreak")
                out += m_html ? QStringLiteral("<br/>") : QStringLiteral("\\\\");
            else if (type == u"mention")
                out += mention(*object);
            else
                out += inlines(*object);
        }
        return out;
    }

    QString mention(const boost::json::object &node)
    {
        const auto *attrs = node.if_contains("attrs");
        const boost::json::object *object = attrs ? attrs->if_object() : nullptr;
        const QString text = object ? stringOf(object->if_contains("text")) : QString();
        const QString id = object ? stringOf(object->if_contains("id")) : QString();
        return m_html ? QStringLiteral("<a class=\"user-hover\" rel=\"%1\">%2</a>").arg(id.toHtmlEscaped(), text.toHtmlEscaped())
                      : QStringLiteral("[~%1]").arg(id);
    }

    QString marked(const boost::json::object &node)
    {
        const Marks marks = marksOf(node);
        QString text = stringOf(node.if_contains("text"));
        if (m_html) {
            // Escaping has to come before the wrapping below, or the tags added here would be
            // escaped too. Wrapping runs from the inside out: code, em, strong, link.
            text = text.toHtmlEscaped();
            if (marks.code)
                text = QStringLiteral("<tt>%1</tt>").arg(text);
            if (marks.em)
                text = QStringLiteral("<em>%1</em>").arg(text);
            if (marks.strong)
                text = QStringLiteral("<b>%1</b>").arg(text);
            if (!marks.href.isEmpty())
                text = QStringLiteral("<a href=\"%1\" class=\"external-link\" rel=\"nofollow\">%2</a>")
                           .arg(marks.href.toHtmlEscaped(), text);
            return text;
        }
        // Same nesting as in HTML: x with em and strong becomes "*_x_*", and a link goes round the
        // result.
        if (marks.code)
            text = QStringLiteral("{{%1}}").arg(text);
        if (marks.em)
            text = QStringLiteral("_%1_").arg(text);
        if (marks.strong)
            text = QStringLiteral("*%1*").arg(text);
        if (!marks.href.isEmpty())
            text = QStringLiteral("[%1|%2]").arg(text, marks.href);
        return text;
    }

    bool m_html;
};
} // namespace

bool DocumentText::isDocument(const boost::json::value &value)
{
    // Only the presence of "content" is tested; if it is not an array, blocks() yields an empty
    // string.
    const auto *object = value.if_object();
    return object && stringOf(object->if_contains("type")) == u"doc" && object->contains("content");
}

QString DocumentText::toWiki(const boost::json::value &document)
{
    return isDocument(document) ? Writer(false).blocks(document.get_object()) : QString();
}

QString DocumentText::toHtml(const boost::json::value &document)
{
    return isDocument(document) ? Writer(true).blocks(document.get_object()) : QString();
}

boost::json::value DocumentText::fromText(const QString &text)
{
    boost::json::array paragraphs;
    // split() keeps empty parts, so "a", an empty line and "b" give three paragraphs, the middle
    // one with an empty content array. Empty text still gives one paragraph.
    for (const QString &line : text.split(u'\n')) {
        boost::json::array content;
        if (!line.isEmpty())
            content.push_back(boost::json::object{{"type", "text"}, {"text", line.toStdString()}});
        paragraphs.push_back(boost::json::object{{"type", "paragraph"}, {"content", std::move(content)}});
    }
    return boost::json::object{{"type", "doc"}, {"version", 1}, {"content", std::move(paragraphs)}};
}

} // namespace fake_jira
