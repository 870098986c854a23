/*
 * Turns the attached forms of a loaded issue into variant maps for QML, and starts the editor and
 * the exports from them. A state change of the details bloc leads to read, which copies the forms,
 * requests their files and calls rebuild; a file answer that arrives calls rebuild again, so cards
 * can appear first and their files later. The cards keep the order of m_shown, which is why edit
 * and download can take a card's index. Services and details may come in either order: read does
 * nothing until both are there.
 */
#include "screens/issue_details_screen/view/issue_fields/jira_forms_list.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "platform/file_opener.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_calls.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_rules.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

namespace {

/// Writes the export as a new file of the cache folder (an older one of that name is replaced;
/// a link in its place is removed, never followed) and opens it.
QCoro::Task<> exportForm(JiraFormServices &services, QString cloudId, QString formId, QString issueKey,
                         std::optional<QString> name, bool pdf)
{
    // The texts are taken by value because the coroutine outlives the caller's temporaries while
    // it waits; the services are a reference and must outlast the export.
    IssueDetailsApiCalls calls(services.api, QString(), services.formsGateway);
    Result<QByteArray> answer = ErrorDataModel{};
    if (pdf)
        answer = co_await calls.getJiraAttachedFormAsPDF(cloudId, formId, issueKey);
    else
        answer = co_await calls.getJiraAttachedFormAsXLSX(cloudId, formId, issueKey);
    if (!answer.hasValue()) {
        qDebug() << (pdf ? "error getting form as pdf" : "error getting form as xlsx");
        co_return;
    }
    const QDir folder(services.cacheFolder);
    const QString path = folder.filePath(jira_forms::exportFileName(name, pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx")));
    // The existence check follows links and reports false for one whose target is gone, so
    // isSymLink is asked as well.
    const bool present = QFileInfo(path).isSymLink() || QFileInfo::exists(path);
    if (!QDir().mkpath(services.cacheFolder) || (present && !QFile::remove(path))) {
        qDebug() << "the form's export could not replace" << path;
        co_return;
    }
    // NewOnly makes the open fail if something has taken the path since the removal. The flush
    // brings out write errors still held back by the buffer, such as a full disk, before the file
    // is opened.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(answer.value()) != answer.value().size()
        || !file.flush()) {
        qDebug() << "the form's export could not be written to" << path;
        co_return;
    }
    file.close();
    [[maybe_unused]] const std::optional<QString> refused = services.files.open(path);
}

} // namespace

JiraFormsList::JiraFormsList(QObject *parent)
    : QObject(parent)
{
}

JiraFormsList::JiraFormsList(JiraFormServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void JiraFormsList::componentComplete()
{
    // Services given to the constructor are kept. The read below is needed because details set
    // during QML creation reached read before there were services.
    if (!m_services)
        if (QQmlEngine *engine = qmlEngine(this))
            m_services = scopeOf(engine).get<JiraFormServices>().get();
    read();
}

void JiraFormsList::setDetails(IssueDetailsAdapter *details)
{
    if (m_details == details)
        return;
    m_details = details;
    follow();
    Q_EMIT detailsChanged();
    read();
}

void JiraFormsList::follow()
{
    // Dropping the old connection first keeps a replaced adapter's bloc from triggering reads; a
    // connection that was never made is simply ignored.
    disconnect(m_following);
    if (m_details && m_details->bloc())
        m_following = connect(m_details->bloc(), &BlocBase::stateChanged, this, &JiraFormsList::read);
}

void JiraFormsList::read()
{
    if (!m_services || !m_details || !m_details->bloc())
        return;
    const auto *loaded = std::get_if<issue_details::IssueDetailsLoaded>(&m_details->bloc()->state());
    if (!loaded)
        return;
    // The bloc's state can change while the forms stay as they are; this comparison keeps such a
    // change from requesting the files again.
    const bool same = loaded->attachedFormDetails == m_shown && loaded->cloudId.value_or(QString()) == m_cloudId;
    // Taken over before the early return, so edit and download use the newest issue record even
    // when the forms are unchanged.
    m_issue = loaded->issue;
    if (same && !m_forms.isEmpty())
        return;
    if (!same)
        m_files.clear();
    m_shown = loaded->attachedFormDetails;
    m_cloudId = loaded->cloudId.value_or(QString());
    const QString issueKey = m_issue ? m_issue->key.value_or(QString()) : QString();
    for (const model::JiraAttachedFormDetails &form : std::as_const(m_shown)) {
        const QString id = form.id.value_or(QString());
        // One request per form. The id is captured by value, since the loop is over when an answer
        // comes, and each answer fills the entry of its own form whatever the order.
        m_tasks.run(jira_forms::readFormFiles(*m_services, m_cloudId, id, issueKey),
                    [this, id](const std::optional<model::JiraAttachedFormAttachmentResponse> &files) {
                        // A failed read shows no files.
                        if (files) {
                            m_files.insert(id, *files);
                            rebuild();
                        }
                    });
    }
    rebuild();
}

void JiraFormsList::rebuild()
{
    const std::optional<User> user = m_services->currentUser ? m_services->currentUser() : std::nullopt;
    QVariantList forms;
    for (const model::JiraAttachedFormDetails &form : std::as_const(m_shown)) {
        // A form whose files are not read yet gives an empty response here, so its answers show
        // without files until then.
        const model::JiraAttachedFormAttachmentResponse files = m_files.value(form.id.value_or(QString()));
        QVariantList answers;
        if (form.state && form.state->answers)
            for (const auto &[questionId, answer] : *form.state->answers) {
                const model::JiraFormQuestion *question = jira_forms::questionOf(form, questionId);
                QVariantList shownFiles;
                if (answer.files && !answer.files->isEmpty())
                    for (const model::JiraAttachedFormAttachment &file : jira_forms::filesOf(files, questionId))
                        shownFiles << QVariantMap{{QStringLiteral("id"), file.id.value_or(QString())},
                                                  {QStringLiteral("name"), file.name.value_or(QString())},
                                                  {QStringLiteral("url"), jira_forms::attachmentUrl(user, file)}};
                // No value and an empty text both end up as an empty "value"; "hasValue" tells
                // them apart.
                const std::optional<QString> value = jira_forms::answerText(question, answer);
                answers << QVariantMap{{QStringLiteral("label"), jira_forms::questionLabel(questionId, question)},
                                       {QStringLiteral("value"), value.value_or(QString())},
                                       {QStringLiteral("hasValue"), value.has_value()},
                                       {QStringLiteral("files"), shownFiles}};
            }
        forms << QVariantMap{{QStringLiteral("id"), form.id.value_or(QString())},
                             {QStringLiteral("title"), jira_forms::formTitle(form)},
                             {QStringLiteral("answers"), answers}};
    }
    m_forms = forms;
    Q_EMIT formsChanged();
}

void JiraFormsList::edit(int index)
{
    if (!m_services || index < 0 || index >= m_shown.size())
        return;
    // The editor gets its own copy, so a read that replaces m_shown meanwhile does not change the
    // record being edited.
    const JiraFormArgument form = std::make_shared<const model::JiraAttachedFormDetails>(m_shown.at(index));
    const model::IssuePtr issue = m_issue;
    QVariantMap arguments{{QStringLiteral("form"), QVariant::fromValue(form)},
                          {QStringLiteral("issueKey"), issue ? issue->key.value_or(QString()) : QString()},
                          {QStringLiteral("cloudId"), m_cloudId}};
    // Saved or not, the issue and its forms load again once the editor has closed.
    m_tasks.run(m_services->navigator.pushForResult(editJiraFormScreen, arguments), [this, issue](const QVariant &) {
        // The details may be gone by the time the editor closes, hence the new check. The issue
        // loaded is the one captured at opening, not whatever m_issue holds by then.
        if (m_details && m_details->bloc())
            m_details->bloc()->add(issue_details::LoadDetails{issue, false});
    });
}

void JiraFormsList::download(int index, const QString &format)
{
    if (!m_services || index < 0 || index >= m_shown.size() || (format != u"pdf" && format != u"xlsx"))
        return;
    const model::JiraAttachedFormDetails &form = m_shown.at(index);
    m_tasks.run(exportForm(*m_services, m_cloudId, form.id.value_or(QString()),
                           m_issue ? m_issue->key.value_or(QString()) : QString(), jira_forms::formName(form),
                           format == u"pdf"),
                [] {});
}
