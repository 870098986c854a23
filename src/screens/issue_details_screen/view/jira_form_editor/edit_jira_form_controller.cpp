/*
 * Runs the editing of one attached form, from reading its argument to sending all answers and
 * closing the page with them. start copies the form into working state, and the edit methods then
 * change m_answers, m_files or m_texts. The view sees none of these directly: rebuild turns them
 * into the questions list, so it has to follow a change that should show. Typed texts are the
 * exception, as they wait in m_texts until save moves them into the answers. Reading files, asking
 * before a removal and saving run as tasks in m_tasks, whose callbacks come back to this object.
 */
#include "screens/issue_details_screen/view/jira_form_editor/edit_jira_form_controller.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_calls.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_rules.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_services.h"
#include "screens/issue_details_screen/view/issue_fields/jira_forms_list.h"

#include <QQmlEngine>

namespace {

constexpr int formMessageMs = 4000;

/// The failure's message, or none when the answers were saved.
QCoro::Task<std::optional<QString>> saveAnswers(JiraFormServices &services, boost::json::object body, QString cloudId,
                                                QString formId, QString issueKey)
{
    // The api object and the by-value parameters live in the coroutine's frame, so they outlast
    // the wait below. The services are held by reference and have to outlive the task.
    IssueDetailsApiCalls calls(services.api, QString(), services.formsGateway);
    const auto answer = co_await calls.editJiraAttachedForm(std::move(body), cloudId, formId, issueKey);
    if (answer.isError())
        co_return answer.error().message;
    co_return std::nullopt;
}

} // namespace

EditJiraFormController::EditJiraFormController(QObject *parent)
    : QObject(parent)
{
}

EditJiraFormController::EditJiraFormController(JiraFormServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

// QML calls this once the properties are set, which start relies on: it reads the form, the issue
// key and the cloud id a single time.
void EditJiraFormController::componentComplete()
{
    // Services given to the constructor are kept. Without an engine there are none, and the form
    // is still shown, but reading files, removing them through the dialog and saving do nothing.
    if (!m_services)
        if (QQmlEngine *engine = qmlEngine(this))
            m_services = scopeOf(engine).get<JiraFormServices>().get();
    start();
}

void EditJiraFormController::start()
{
    // The form is copied, so edits here do not reach the caller's object. An argument of another
    // type gives a null pointer and leaves the form empty.
    if (const auto form = m_formArgument.value<JiraFormArgument>())
        m_form = *form;
    if (m_form.design)
        m_order = jira_forms::orderedQuestionIds(*m_form.design);
    if (m_form.state && m_form.state->answers)
        m_answers = *m_form.state->answers;
    // Needs m_form, m_order and m_answers filled above, since kindOf and answerOf read them.
    for (const QString &id : std::as_const(m_order))
        if (kindOf(id) == u"rt") {
            const model::JiraFormAnswer answer = answerOf(id);
            // A plain text wins over the document; the document's text is used only when there is
            // no plain one.
            const QString start = answer.text ? *answer.text : jira_forms::adfText(answer.adf);
            // Both maps start out equal, which is how save can tell an untouched text from a
            // changed one.
            m_startTexts.insert(id, start);
            m_texts.insert(id, start);
        }
    // The questions are shown before the files are read, so a slow or failed read does not hold up
    // the form.
    rebuild();
    Q_EMIT changed();
    if (!m_services)
        return;
    m_tasks.run(jira_forms::readFormFiles(*m_services, m_cloudId, m_form.id.value_or(QString()), m_issueKey),
                [this](const std::optional<model::JiraAttachedFormAttachmentResponse> &files) {
                    // A failed read shows no files.
                    if (files) {
                        // The files arrive after the first rebuild, so a second one is needed to
                        // show them.
                        m_files = *files;
                        rebuild();
                    }
                });
}

QString EditJiraFormController::title() const
{
    return jira_forms::formName(m_form).value_or(text(QStringLiteral("editForm"), QStringLiteral("Edit Form")));
}

QDateTime EditJiraFormController::firstDate() const
{
    return QDateTime(QDate(1970, 1, 1), QTime(0, 0));
}

QDateTime EditJiraFormController::lastDate() const
{
    // Taking the year from the services' clock keeps the range in line with the day that pickerDay
    // opens on.
    const int year = m_services ? QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).date().year()
                                : QDate::currentDate().year();
    return QDateTime(QDate(year + 10, 1, 1), QTime(0, 0));
}

// Gives a copy, so a change takes effect only once it is passed to store. A question without an
// answer gets an empty one.
model::JiraFormAnswer EditJiraFormController::answerOf(const QString &questionId) const
{
    for (const auto &[id, answer] : m_answers)
        if (id == questionId)
            return answer;
    return {};
}

void EditJiraFormController::store(const QString &questionId, const model::JiraFormAnswer &answer)
{
    // An existing answer is replaced where it stands, so the order is kept and an id is not
    // entered twice.
    for (auto &[id, held] : m_answers)
        if (id == questionId) {
            held = answer;
            return;
        }
    m_answers.append({questionId, answer});
}

// An unknown question or one without a type gives an empty text, which matches none of the kinds.
QString EditJiraFormController::kindOf(const QString &questionId) const
{
    const model::JiraFormQuestion *question = jira_forms::questionOf(m_form, questionId);
    return question ? question->type.value_or(QString()) : QString();
}

QString EditJiraFormController::text(const QString &key, const QString &english) const
{
    // The English text is used when there are no services or they have no translation function.
    return m_services && m_services->text ? m_services->text(key, english) : english;
}

// Builds the whole list anew from the form, answers, files, typed texts and messages. It reads
// m_texts and not the stored answers for the text, so what was typed but not yet saved survives a
// rebuild caused by another question.
void EditJiraFormController::rebuild()
{
    const std::optional<User> user = m_services && m_services->currentUser ? m_services->currentUser() : std::nullopt;
    QVariantList questions;
    for (const QString &id : std::as_const(m_order)) {
        const model::JiraFormQuestion *question = jira_forms::questionOf(m_form, id);
        const model::JiraFormAnswer answer = answerOf(id);
        const QString kind = kindOf(id);
        const bool required = question && question->validation && question->validation->rq.value_or(false);
        QString label = jira_forms::questionLabel(id, question) + (required ? QStringLiteral(" *") : QString());
        const bool known = kind == u"cd" || kind == u"rt" || kind == u"da" || kind == u"dt" || kind == u"at";
        // A type such as "xx" adds " (unsupported: xx)" to the label, and a missing type adds
        // "null". The kind given to the view is then empty, while the question keeps its place in
        // the list.
        if (!known)
            label += QStringLiteral(" (unsupported: ") + (question && question->type ? kind : QStringLiteral("null"))
                + QLatin1Char(')');
        QVariantList choices;
        // A choice without a label shows its id instead.
        if (question && question->choices)
            for (const model::JiraQuestionChoice &choice : *question->choices)
                choices << QVariantMap{{QStringLiteral("id"), choice.id.value_or(QString())},
                                       {QStringLiteral("label"), choice.label.value_or(choice.id.value_or(QString()))}};
        QVariantList files;
        for (const model::JiraAttachedFormAttachment &file : jira_forms::filesOf(m_files, id))
            files << QVariantMap{{QStringLiteral("id"), file.id.value_or(QString())},
                                 {QStringLiteral("name"), file.name.value_or(QString())},
                                 {QStringLiteral("url"), jira_forms::attachmentUrl(user, file)}};
        // Only the first of the stored choices is given to the view, as the editor holds one
        // choice per question.
        questions << QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("kind"), known ? kind : QString()},
            {QStringLiteral("label"), label},
            {QStringLiteral("choices"), choices},
            {QStringLiteral("choice"), answer.choices && !answer.choices->isEmpty() ? answer.choices->first() : QString()},
            {QStringLiteral("text"), m_texts.value(id)},
            {QStringLiteral("date"), answer.date.value_or(QString())},
            {QStringLiteral("time"), answer.time.value_or(QString())},
            {QStringLiteral("readOnly"), jira_forms::readOnlyText(answer)},
            {QStringLiteral("files"), files},
            {QStringLiteral("message"), m_messages.value(id)},
        };
    }
    m_questions = questions;
    Q_EMIT questionsChanged();
}

void EditJiraFormController::setText(const QString &questionId, const QString &text)
{
    // Only the "rt" questions that start entered are accepted. The list is not rebuilt for each
    // change of the text; the next rebuild picks it up.
    if (m_texts.contains(questionId))
        m_texts.insert(questionId, text);
}

void EditJiraFormController::choose(const QString &questionId, const QString &choiceId)
{
    // Starting from the held answer keeps its other parts, such as its files.
    model::JiraFormAnswer answer = answerOf(questionId);
    // Clearing removes the choices altogether, so the answer does not carry an empty list.
    if (choiceId.isEmpty())
        answer.choices.reset();
    else
        answer.choices = QList<QString>{choiceId};
    store(questionId, answer);
    rebuild();
}

void EditJiraFormController::pickDate(const QString &questionId, const QDateTime &day)
{
    if (!day.isValid())
        return;
    // The day is taken in local time, because the picker's value may be in another zone: 22:00 UTC
    // on 4 March is already 5 March at UTC+2.
    const QDate date = day.toLocalTime().date();
    model::JiraFormAnswer answer = answerOf(questionId);
    answer.date = jira_forms::dateText(date.year(), date.month(), date.day());
    // A "da" answer carries no time. For other kinds a picked time stays, and only an empty one is
    // dropped, so that it does not go out as an empty text.
    if (kindOf(questionId) == u"da")
        answer.time.reset();
    else if (answer.time && answer.time->isEmpty())
        answer.time.reset();
    store(questionId, answer);
    rebuild();
}

void EditJiraFormController::pickTime(const QString &questionId, int hour, int minute)
{
    model::JiraFormAnswer answer = answerOf(questionId);
    answer.time = jira_forms::timeText(hour, minute);
    // As in pickDate, an empty text on the other half counts as no value and is removed.
    if (answer.date && answer.date->isEmpty())
        answer.date.reset();
    store(questionId, answer);
    rebuild();
}

QDateTime EditJiraFormController::pickerDay(const QString &questionId) const
{
    // A stored date that cannot be read falls through to today, just like a missing one.
    if (const auto date = jira_forms::dateOf(answerOf(questionId).date.value_or(QString())))
        return QDateTime(*date, QTime(0, 0));
    const QDate today = m_services ? QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).date() : QDate::currentDate();
    return QDateTime(today, QTime(0, 0));
}

int EditJiraFormController::nowHour() const
{
    return m_services ? QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).time().hour() : 0;
}

int EditJiraFormController::nowMinute() const
{
    return m_services ? QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()).time().minute() : 0;
}

void EditJiraFormController::askRemoveFile(const QString &questionId, const QString &fileId)
{
    if (!m_services)
        return;
    const QString title = text(QStringLiteral("attachmentDeleteConfirmation"), QStringLiteral("Delete Attachment"));
    const QString message = text(QStringLiteral("deleteFormAttachmentQuestion"),
                                 QStringLiteral("Are you sure you want to delete this attachment"));
    // The ids are captured by value, since the dialog is answered after this call has returned.
    m_tasks.run(m_services->dialogs.alertDialog(title, message, DialogButtons{QStringLiteral("cancel"), QStringLiteral("delete"), true}),
                [this, questionId, fileId](Dialogs::Answer answer) {
                    // Closing or cancelling the dialog leaves the files as they are.
                    if (answer == Dialogs::Answer::Submitted)
                        removeFile(questionId, fileId);
                });
}

void EditJiraFormController::removeFile(const QString &questionId, const QString &fileId)
{
    // A file can stand in two places: m_files feeds the list on screen, and the answer is what
    // save sends. Both are cleared, or the file would stay visible or be sent again. Nothing goes
    // to the server here.
    if (m_files.fields)
        for (auto &[id, files] : *m_files.fields)
            if (id == questionId)
                files.removeIf([&](const model::JiraAttachedFormAttachment &file) { return file.id == fileId; });
    model::JiraFormAnswer answer = answerOf(questionId);
    if (answer.files) {
        answer.files->removeIf([&](const model::JiraFormAnswerFile &file) { return file.id == fileId; });
        // Stored only when the answer had files, so removing one does not create an empty answer
        // for a question without any.
        store(questionId, answer);
    }
    rebuild();
}

void EditJiraFormController::save()
{
    // A second press while a save is running is ignored, so the answers are not sent twice.
    if (m_saving || !m_services)
        return;
    // The loop changes m_answers and m_startTexts but not m_texts, so its iterators stay valid.
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        // Both sides are compared trimmed, so adding only spaces around "abc" does not count as a
        // change.
        const QString typed = it.value().trimmed();
        // An answer left as it was goes back as it was read, its document included.
        if (typed == m_startTexts.value(it.key()).trimmed())
            continue;
        const model::JiraFormAnswer old = answerOf(it.key());
        // A fresh answer is used so that the old document is not carried along beside the new
        // text. The other parts are copied over below, and a text cleared by the user leaves
        // neither text nor document.
        model::JiraFormAnswer answer;
        if (!typed.isEmpty())
            answer.text = typed;
        answer.date = old.date;
        answer.time = old.time;
        answer.choices = old.choices;
        answer.files = old.files;
        store(it.key(), answer);
        // The typed text becomes the new starting point. If the check below or the request fails,
        // the next save does not handle the same text as a change again.
        m_startTexts.insert(it.key(), typed);
    }
    // Messages from an earlier save go first, so a question filled in since then loses its mark.
    m_messages.clear();
    const QString required = text(QStringLiteral("required"), QStringLiteral("Required"));
    // The check comes after the typed texts have been stored, so it judges the answers that would
    // be sent.
    for (const QString &id : std::as_const(m_order)) {
        const model::JiraFormQuestion *question = jira_forms::questionOf(m_form, id);
        if (question && question->validation && question->validation->rq.value_or(false)
            && jira_forms::missingRequired(kindOf(id), answerOf(id), m_texts.value(id)))
            m_messages.insert(id, required);
    }
    // Runs before the early return, so that new messages appear and old ones disappear in either
    // case.
    rebuild();
    if (!m_messages.isEmpty()) {
        m_services->toasts.show(text(QStringLiteral("fillTheRequiredFields"), QStringLiteral("Please fill the required fields.")),
                                Toasts::Kind::Error, formMessageMs);
        return;
    }
    // Set before the task starts, so that the reset in the callback comes last even if the task
    // ends at once.
    m_saving = true;
    Q_EMIT changed();
    // All answers are sent, the unchanged ones too.
    m_tasks.run(saveAnswers(*m_services, jira_forms::answersBody(m_answers), m_cloudId, m_form.id.value_or(QString()), m_issueKey),
                [this](const std::optional<QString> &failure) {
                    // Reset on failure as well as success, so that the user can try again.
                    m_saving = false;
                    Q_EMIT changed();
                    if (failure) {
                        // On failure the page stays open with the answers and texts in place.
                        m_services->toasts.show(text(QStringLiteral("saveFailed"), QStringLiteral("Save failed: ")) + *failure,
                                                Toasts::Kind::Error, formMessageMs);
                        return;
                    }
                    m_services->toasts.show(text(QStringLiteral("formSaved"), QStringLiteral("Form saved successfully.")),
                                            Toasts::Kind::Success, formMessageMs);
                    // The page's result is the answers as they stand now, so the caller can update
                    // its form without reading it again.
                    m_services->navigator.pop(QVariant::fromValue(m_answers));
                });
}
