/*
 * Holds the rules for showing, checking, sending and exporting Jira forms, as functions that keep
 * no state of their own. Questions are put in order from the form's layout, labelled, and paired
 * with answers that become display text. Required answers are checked by question kind, and
 * answersBody turns the answers into the JSON to send. The document walks share one depth bound,
 * and missing parts give an empty or absent result instead of an error.
 */
#include "screens/issue_details_screen/view/issue_fields/jira_form_rules.h"

#include "model/json_reader.h"

#include <algorithm>

namespace jira_forms {

namespace {

QString textOf(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Appends the texts in document order, each followed by a space, so "Hello" and "world" give
// "Hello world "; adfText trims the end.
void collectText(const boost::json::value &node, int depth, QString &buffer)
{
    // Limits the recursion on deeply nested documents; whatever lies below the bound is left out
    // of the text.
    if (depth > adfDepthBound)
        return;
    if (const auto *object = node.if_object()) {
        if (const auto *text = object->if_contains("text"); text && text->is_string())
            buffer += textOf(text->get_string()) + QLatin1Char(' ');
        if (const auto *content = object->if_contains("content"); content && content->is_array())
            for (const auto &child : content->get_array())
                collectText(child, depth + 1, buffer);
    } else if (const auto *list = node.if_array()) {
        for (const auto &child : *list)
            collectText(child, depth + 1, buffer);
    }
}

// A question is an "extension" node whose extensionKey is "question" and whose parameters hold an
// id. The node's own content is walked too, so nested questions follow the one around them.
void collectQuestionIds(const boost::json::object &node, int depth, QStringList &ids)
{
    if (depth > adfDepthBound)
        return;
    const auto *type = node.if_contains("type");
    const auto *attrs = node.if_contains("attrs");
    if (type && type->is_string() && type->get_string() == "extension" && attrs && attrs->is_object()) {
        const auto *key = attrs->get_object().if_contains("extensionKey");
        const auto *parameters = attrs->get_object().if_contains("parameters");
        if (key && key->is_string() && key->get_string() == "question" && parameters && parameters->is_object()) {
            if (const auto *id = parameters->get_object().if_contains("id"); id && !id->is_null()) {
                // An id that isn't a string is written as its JSON text, so the number 7 becomes
                // "7" and can be compared with the text keys of the questions.
                const QString text = id->is_string() ? textOf(id->get_string())
                                                     : QString::fromStdString(boost::json::serialize(*id));
                // A question placed twice in the layout keeps its first position.
                if (!ids.contains(text))
                    ids << text;
            }
        }
    }
    if (const auto *content = node.if_contains("content"); content && content->is_array())
        for (const auto &child : content->get_array())
            if (child.is_object())
                collectQuestionIds(child.get_object(), depth + 1, ids);
}

// Text that isn't a number as a whole, such as "12a", or that overflows 64 bits gives nothing.
std::optional<qint64> integerOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool has(const model::OptString &text)
{
    return text && !text->isEmpty();
}

QString pad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

// Nothing when the design, its settings or the name is missing; a name that is set but empty comes
// back as an empty text, and formTitle treats the two differently.
std::optional<QString> formName(const model::JiraAttachedFormDetails &form)
{
    if (!form.design || !form.design->settings)
        return std::nullopt;
    return form.design->settings->name;
}

QString formTitle(const model::JiraAttachedFormDetails &form)
{
    const std::optional<QString> name = formName(form);
    // Without a name, id "12" gives "Form 12", and without an id the trim leaves just "Form".
    if (!name)
        return (QStringLiteral("Form ") + form.id.value_or(QString())).trimmed();
    return name->isEmpty() ? QStringLiteral("(Untitled Form)") : *name;
}

QString adfText(const std::optional<model::AdfDoc> &doc)
{
    if (!doc || !doc->content)
        return {};
    QString buffer;
    // Top-level nodes start at depth 1, and null nodes are skipped.
    for (const model::JsonObjectPtr &node : *doc->content)
        if (node)
            collectText(*node, 1, buffer);
    return buffer.trimmed();
}

// The pointer leads into the given form, so it must not be used after the form is changed or
// destroyed.
const model::JiraFormQuestion *questionOf(const model::JiraAttachedFormDetails &form, const QString &id)
{
    if (!form.design || !form.design->questions)
        return nullptr;
    for (const auto &[key, question] : *form.design->questions)
        if (key == id)
            return &question;
    return nullptr;
}

QString questionLabel(const QString &id, const model::JiraFormQuestion *question)
{
    // A label that is set but empty is returned as it is; without one, id "7" gives "Q7".
    if (question && question->label)
        return *question->label;
    return QStringLiteral("Q") + id;
}

// The first filled part wins: choices, then date with time, date, text and last the rich document.
// A time without a date counts for nothing.
std::optional<QString> answerText(const model::JiraFormQuestion *question, const model::JiraFormAnswer &answer)
{
    // Choices are used just when the question lists its own; otherwise the answer falls through to
    // its other parts.
    if (answer.choices && !answer.choices->isEmpty() && question && question->choices && !question->choices->isEmpty()) {
        QStringList labels;
        for (const QString &chosen : *answer.choices)
            for (const model::JiraQuestionChoice &choice : *question->choices)
                if (choice.id == chosen && has(choice.label)) {
                    // Labels follow the order of the answer, not of the question. A choice with
                    // the right id but no label doesn't end the search.
                    labels << *choice.label;
                    break;
                }
        // Ids are shown just when no label at all was found. With "1" labelled "Yes" and "2"
        // unknown, the answer 1, 2 reads "Yes".
        return (labels.isEmpty() ? *answer.choices : labels).join(QStringLiteral(", "));
    }
    if (answer.date && answer.time)
        return *answer.date + QLatin1Char(' ') + *answer.time;
    if (answer.date)
        return *answer.date;
    if (answer.text && !answer.text->trimmed().isEmpty())
        return answer.text->trimmed();
    // A document that has nodes but no text gives an empty text, not nothing.
    if (answer.adf && answer.adf->content && !answer.adf->content->isEmpty())
        return adfText(answer.adf);
    return std::nullopt;
}

// Works without the question, so choices appear as their ids. Unlike answerText it leaves the text
// untrimmed, ignores the rich document and returns an empty text when nothing is set.
QString readOnlyText(const model::JiraFormAnswer &answer)
{
    if (answer.choices && !answer.choices->isEmpty())
        return answer.choices->join(QStringLiteral(", "));
    if (answer.date && answer.time)
        return *answer.date + QLatin1Char(' ') + *answer.time;
    if (answer.date)
        return *answer.date;
    return answer.text.value_or(QString());
}

QStringList orderedQuestionIds(const model::JiraFormDesign &design)
{
    QStringList ids;
    if (design.layout)
        for (const model::AdfDoc &doc : *design.layout)
            if (doc.content)
                for (const model::JsonObjectPtr &node : *doc.content)
                    if (node)
                        collectQuestionIds(*node, 1, ids);
    // One id found in the layout is enough to trust the layout alone: questions it doesn't place
    // are then left out. The question map is used just when the layout yields none.
    if (!ids.isEmpty() || !design.questions)
        return ids;
    for (const auto &entry : *design.questions)
        ids << entry.first;
    // Numbers first, by value; then the other ids by their text.
    std::stable_sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) {
        // The ids "b", "10", "9", "a" sort to "9", "10", "a", "b"; as plain text "10" would come
        // before "9". Equal numbers such as "1" and "01" keep their order from the map.
        const auto x = integerOf(a);
        const auto y = integerOf(b);
        if (x && y)
            return *x < *y;
        // Exactly one of the two is a number here, and it goes first.
        if (x || y)
            return bool(x);
        return a < b;
    });
    return ids;
}

// Four kinds are checked and any other kind is never reported as missing. The "rt" kind is judged
// by the text passed in, the others by the answer itself.
bool missingRequired(const QString &kind, const model::JiraFormAnswer &answer, const QString &text)
{
    if (kind == u"cd")
        return !answer.choices || answer.choices->isEmpty();
    if (kind == u"rt")
        return text.trimmed().isEmpty();
    if (kind == u"da")
        return !has(answer.date);
    if (kind == u"dt")
        return !has(answer.date) || !has(answer.time);
    return false;
}

// Parts that aren't set are left out, while parts that are set but empty are sent: an empty text
// goes as "" and an empty choice list as [].
boost::json::object answersBody(const model::FormMap<model::JiraFormAnswer> &answers)
{
    const auto text = [](const QString &value) { return boost::json::string(value.toStdString()); };
    boost::json::object byId;
    for (const auto &[id, answer] : answers) {
        boost::json::object sent;
        if (answer.text)
            sent["text"] = text(*answer.text);
        if (answer.adf) {
            boost::json::object doc;
            if (answer.adf->version)
                doc["version"] = *answer.adf->version;
            if (answer.adf->type)
                doc["type"] = text(*answer.adf->type);
            boost::json::array content;
            // The content array is sent even when the document has none, and a null node becomes a
            // JSON null so the nodes after it keep their positions.
            for (const model::JsonObjectPtr &node : answer.adf->content.value_or(QList<model::JsonObjectPtr>()))
                content.push_back(node ? boost::json::value(*node) : boost::json::value());
            doc["content"] = std::move(content);
            sent["adf"] = std::move(doc);
        }
        if (answer.date)
            sent["date"] = text(*answer.date);
        if (answer.time)
            sent["time"] = text(*answer.time);
        if (answer.choices) {
            boost::json::array choices;
            for (const QString &choice : *answer.choices)
                choices.push_back(text(choice));
            sent["choices"] = std::move(choices);
        }
        if (answer.files) {
            boost::json::array files;
            for (const model::JiraFormAnswerFile &file : *answer.files) {
                boost::json::object one;
                if (file.id)
                    one["id"] = text(*file.id);
                if (file.name)
                    one["name"] = text(*file.name);
                if (file.type)
                    one["type"] = text(*file.type);
                if (file.size)
                    one["size"] = *file.size;
                if (file.creationDate)
                    one["creationDate"] = *file.creationDate;
                files.push_back(std::move(one));
            }
            sent["files"] = std::move(files);
        }
        // An answer with no part set is dropped together with its id.
        if (!sent.empty())
            byId[id.toStdString()] = std::move(sent);
    }
    // One answer "ok" to question 3 gives {"answers":{"3":{"text":"ok"}}}; with no answers the
    // inner object is empty but still present.
    return boost::json::object{{"answers", std::move(byId)}};
}

// An unknown question and a response without fields both give an empty list.
QList<model::JiraAttachedFormAttachment> filesOf(const model::JiraAttachedFormAttachmentResponse &response,
                                                 const QString &questionId)
{
    if (response.fields)
        for (const auto &[id, files] : *response.fields)
            if (id == questionId)
                return files;
    return {};
}

// Makes a file name from a form's name: "Bug/Report: 1" with ".pdf" becomes "Bug_Report_ 1.pdf".
QString exportFileName(const std::optional<QString> &name, const QString &extension)
{
    QString safe;
    // Letters and digits of any script are kept, while dots and slashes become underscores, so the
    // name can't add a folder or an extension.
    for (const QChar c : name.value_or(QString()).trimmed())
        safe += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QLatin1Char('_');
    // The 80 characters don't include the extension. The second trim removes a space that the cut
    // may leave at the end.
    safe = safe.left(80).trimmed();
    // Reached for a missing or blank name; a name made of symbols alone is already underscores by
    // now.
    if (safe.isEmpty())
        safe = QStringLiteral("form");
    return safe + extension;
}

// Pads without checking the date: 5, 3, 7 gives "0005-03-07".
QString dateText(int year, int month, int day)
{
    return pad(year, 4) + QLatin1Char('-') + pad(month, 2) + QLatin1Char('-') + pad(day, 2);
}

// Seconds are fixed at zero: 9 and 5 give "09:05:00".
QString timeText(int hour, int minute)
{
    return pad(hour, 2) + QLatin1Char(':') + pad(minute, 2) + QStringLiteral(":00");
}

// Reads back what dateText writes. The text must split into exactly three numbers, so one with a
// time after the day gives nothing.
std::optional<QDate> dateOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto year = integerOf(parts[0]);
    const auto month = integerOf(parts[1]);
    const auto day = integerOf(parts[2]);
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date{int(*year), int(*month), int(*day)};
    // Catches numbers that make no calendar day, such as day 30 of month 2.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace jira_forms
