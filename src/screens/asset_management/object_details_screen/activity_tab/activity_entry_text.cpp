/*
 * Turns activity entries into display text. A comment's body is a tree of JSON nodes:
 * parseDocContent picks a builder for each top-level node by its type, and the builders go down to
 * parseText, which escapes the text and wraps it in its marks. History entries become a translated
 * sentence chosen by which of the old and new values are set. The small JSON readers at the top
 * replace missing or wrongly typed members with empty values or a fallback, so the builders need
 * few checks. No state is kept between calls.
 */
#include "screens/asset_management/object_details_screen/activity_tab/activity_entry_text.h"

#include "model/json_reader.h"

#include <QLocale>

namespace activity_entry_text {

namespace {

using model::assets::response::Activities;
using model::assets::response::CommentActivity;
using model::assets::response::HistoryActivity;

// A JSON null counts as absent, so the readers built on this treat both alike.
const boost::json::value *member(const boost::json::object &node, std::string_view key)
{
    const boost::json::value *found = node.if_contains(key);
    return found && !found->is_null() ? found : nullptr;
}

QString textOf(const boost::json::object &node, std::string_view key)
{
    const boost::json::value *found = member(node, key);
    return found ? model::JsonReader::textForm(*found) : QString();
}

// Returns a reference into the node, valid while the node lives, or to a shared empty array, so
// callers can loop without checking.
const boost::json::array &arrayOf(const boost::json::object &node, std::string_view key)
{
    static const boost::json::array none;
    const boost::json::value *found = member(node, key);
    return found && found->is_array() ? found->get_array() : none;
}

const boost::json::object &attrsOf(const boost::json::object &node)
{
    static const boost::json::object none;
    const boost::json::value *found = member(node, "attrs");
    return found && found->is_object() ? found->get_object() : none;
}

qint64 wholeOf(const boost::json::object &node, std::string_view key, qint64 fallback)
{
    const boost::json::value *found = member(node, key);
    return found ? model::JsonReader::wholeNumber(*found).value_or(fallback) : fallback;
}

// True only for an object whose "type" is exactly this string, so callers may use get_object() on
// the node right after.
bool isType(const boost::json::value &node, std::string_view type)
{
    const boost::json::object *object = node.if_object();
    const boost::json::value *found = object ? object->if_contains("type") : nullptr;
    return found && found->is_string() && found->get_string() == type;
}

const boost::json::object &objectOf(const boost::json::value &node)
{
    static const boost::json::object none;
    return node.is_object() ? node.get_object() : none;
}

// A link target as one markdown destination: brackets and blanks would end it early.
QString destinationOf(const QString &href)
{
    QString destination = href;
    destination.replace(QLatin1Char(' '), QLatin1String("%20"))
        .replace(QLatin1Char('('), QLatin1String("%28"))
        .replace(QLatin1Char(')'), QLatin1String("%29"))
        .replace(QLatin1Char('<'), QLatin1String("%3C"))
        .replace(QLatin1Char('>'), QLatin1String("%3E"));
    return destination;
}

QString translated(const Text &text, const char *key, const char *english)
{
    return text(QString::fromLatin1(key), QString::fromLatin1(english));
}

} // namespace

QString escapeMarkdown(const QString &text)
{
    static const QString special = QStringLiteral("\\`*_{}[]()#+-.!<>~|");
    QString escaped;
    escaped.reserve(text.size());
    // A single pass, so the backslashes it adds are not escaped again: "a*b" becomes "a\*b".
    for (const QChar c : text) {
        if (special.contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString applyMark(const QString &type)
{
    if (type == QLatin1String("code"))
        return QStringLiteral("`");
    if (type == QLatin1String("strong"))
        return QStringLiteral("**");
    if (type == QLatin1String("em"))
        return QStringLiteral("_");
    if (type == QLatin1String("strike"))
        return QStringLiteral("~~");
    // An unknown mark adds nothing around the text, which itself is kept.
    return {};
}

// Marks wrap the text in list order, the first one innermost: "Hi " with strong, then em, gives
// "_**Hi**_ ". Each step trims because markdown does not read "** Hi**" as bold. The closing blank
// keeps adjoining text nodes apart.
QString parseText(const boost::json::object &node)
{
    QString text = escapeMarkdown(textOf(node, "text"));
    for (const boost::json::value &mark : arrayOf(node, "marks")) {
        const boost::json::object &held = objectOf(mark);
        const QString type = textOf(held, "type");
        if (type == QLatin1String("link"))
            text = QLatin1Char('[') + text.trimmed() + QStringLiteral("](") + destinationOf(textOf(attrsOf(held), "href")) +
                   QLatin1Char(')');
        else
            text = applyMark(type) + text.trimmed() + applyMark(type);
    }
    return text + QLatin1Char(' ');
}

// Takes both a paragraph's own text nodes and a list item's content, whose paragraphs it reads by
// calling itself. Each level ends with a newline, so an item holding one paragraph "Hi" gives "Hi
// " and two newlines. Other node types add nothing.
QString parseParagraph(const boost::json::array &nodes)
{
    QString text;
    for (const boost::json::value &node : nodes) {
        if (isType(node, "text"))
            text += parseText(node.get_object());
        else if (isType(node, "paragraph"))
            text += parseParagraph(arrayOf(node.get_object(), "content"));
    }
    return text + QLatin1Char('\n');
}

QString parseHeading(qint64 level, const boost::json::array &nodes)
{
    // Markdown has six heading levels, so level 9 becomes "######" and level 0 becomes "#".
    // Clamping comes before the cast to int, which keeps a huge level from being cut to some other
    // number.
    QString text = QStringLiteral("\n") + QString(QLatin1Char('#')).repeated(int(std::clamp<qint64>(level, 1, 6))) +
                   QLatin1Char(' ');
    for (const boost::json::value &node : nodes) {
        if (isType(node, "text"))
            text += parseText(node.get_object());
    }
    return text + QLatin1Char('\n');
}

QString parseOrderedList(qint64 start, const boost::json::array &items)
{
    QString text;
    // Counts on from the list's own start: two items from 3 are numbered 3 and 4. An item without
    // content still takes a number.
    qint64 number = start;
    for (const boost::json::value &item : items)
        text += QLatin1Char(' ') + QString::number(number++) + QStringLiteral(". ") + parseParagraph(arrayOf(objectOf(item), "content"));
    return text;
}

// The text goes in unescaped, since inside a fence markdown would show the backslashes. Each node
// ends its own line, which puts the closing fence on a new one.
QString parseCodeBlock(const QString &language, const boost::json::array &nodes)
{
    QString text = QStringLiteral("```") + language + QLatin1Char('\n');
    for (const boost::json::value &node : nodes)
        text += textOf(objectOf(node), "text") + QLatin1Char('\n');
    return text + QStringLiteral("```\n");
}

QString parseDocContent(const boost::json::array &nodes)
{
    QString text;
    for (const boost::json::value &value : nodes) {
        const boost::json::object &node = objectOf(value);
        // Missing content becomes an empty array, so the branches below need no check. A node type
        // without a branch is left out.
        const boost::json::array &content = arrayOf(node, "content");
        if (isType(value, "paragraph")) {
            text += parseParagraph(content);
        } else if (isType(value, "heading")) {
            text += parseHeading(wholeOf(attrsOf(node), "level", 1), content);
        } else if (isType(value, "bulletList")) {
            for (const boost::json::value &item : content)
                text += QStringLiteral(" \u2022 ") + parseParagraph(arrayOf(objectOf(item), "content"));
        } else if (isType(value, "orderedList")) {
            text += parseOrderedList(wholeOf(attrsOf(node), "order", 1), content);
        } else if (isType(value, "codeBlock")) {
            text += parseCodeBlock(textOf(attrsOf(node), "language"), content);
        } else if (isType(value, "blockquote")) {
            // A quote's children are usually paragraphs themselves, so the content of each child
            // is passed on and each gets its own "> ".
            for (const boost::json::value &child : content)
                text += QStringLiteral("> ") + parseParagraph(arrayOf(objectOf(child), "content"));
        }
    }
    return text;
}

QString parseCommentActivity(const Activities &entry)
{
    const auto *comment = std::get_if<CommentActivity>(&entry.activity);
    // The type name and the held variant must agree; an entry where they differ gives no text, as
    // does a comment without a body or content.
    if (entry.activityType != QStringLiteral("comment") || !comment || !comment->body || !comment->body->content)
        return {};
    return parseDocContent(*comment->body->content);
}

QString parseHistoryActivity(const Activities &entry, const Text &text)
{
    const auto *history = std::get_if<HistoryActivity>(&entry.activity);
    if (entry.activityType != QStringLiteral("history") || !history)
        return {};
    // Absent and empty values both count as not set when the wording is chosen.
    const auto set = [](const model::OptString &value) { return value && !value->isEmpty(); };
    const bool oldSet = set(history->oldValue);
    const bool newSet = set(history->newValue);
    // The verb here and the phrase below test the same values and must be changed together. An old
    // value gives "updated the Priority attribute"; only a new one gives "added Priority to this
    // object", or "an attachment" when no attribute is named; neither gives "created" and "this
    // object".
    const QString verb = oldSet   ? translated(text, "updatedThe", "updated the")
                         : newSet ? translated(text, "added", "added")
                                  : translated(text, "created", "created");
    const QString phrase = oldSet                                   ? translated(text, "attribute", "attribute")
                           : newSet && !set(history->affectedAttribute) ? translated(text, "anAttachment", "an attachment")
                           : newSet                                 ? translated(text, "toThisObject", "to this object")
                                                                    : translated(text, "thisObject", "this object");
    QString sentence = QLatin1Char('\t') + verb + QLatin1Char(' ') + history->affectedAttribute.value_or(QString()) +
                       QLatin1Char(' ') + phrase;
    // Tests that the old value is present, not that it is filled: an empty one with new value
    // "High" shows "None → High", while an absent one adds no second line. A cleared new value
    // adds none either.
    if (history->oldValue && newSet) {
        sentence += QLatin1Char('\n') + (oldSet ? *history->oldValue : translated(text, "none", "None")) +
                    QStringLiteral(" \u2192 ") + *history->newValue;
    }
    return sentence;
}

QDateTime createdOf(const Activities &entry)
{
    model::OptString created;
    if (const auto *comment = std::get_if<CommentActivity>(&entry.activity))
        created = comment->created;
    else if (const auto *history = std::get_if<HistoryActivity>(&entry.activity))
        created = history->created;
    // An entry holding neither kind leaves this unset and gives an invalid time, so callers should
    // check isValid() before using it.
    return created ? QDateTime::fromString(*created, Qt::ISODateWithMs) : QDateTime();
}

QString createdText(const QString &created, const QTimeZone &zone)
{
    const QDateTime time = QDateTime::fromString(created, Qt::ISODateWithMs);
    if (!time.isValid())
        return {};
    // The English locale keeps month names and AM/PM the same in each app language. The instant is
    // moved to the zone first: 13:05 UTC reads "3:05 PM" two hours ahead.
    return QLocale(QLocale::English).toString(time.toTimeZone(zone), QStringLiteral("d/MMM/yy h:mm AP"));
}

QString getCommentBottom(const Activities &entry, const Text &text, const QTimeZone &zone)
{
    const auto *comment = std::get_if<CommentActivity>(&entry.activity);
    if (entry.activityType != QStringLiteral("comment") || !comment)
        return {};
    return translated(text, "createdOn", "Created on") + QStringLiteral(": ") + createdText(comment->created.value_or(QString()), zone);
}

QString historyBottom(const Activities &entry, const Text &text, const QTimeZone &zone)
{
    // Unlike getCommentBottom, this does not look at activityType: an entry without history still
    // gives the label, with no time after it.
    const auto *history = std::get_if<HistoryActivity>(&entry.activity);
    return translated(text, "createdOn", "Created on") + QStringLiteral(" : ") +
           createdText(history ? history->created.value_or(QString()) : QString(), zone);
}

} // namespace activity_entry_text
