#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/jira_form/jira_attached_form_attachment_response.h"
#include "model/jira_form/jira_attached_form_details.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct JiraFormServices;

/// The form editor's logic: one entry per question in the layout's order, the answers changed
/// in place (files removed by their id, from their own question only), the required checks on
/// Save, and the save of all answers in one request; the page closes with the answers.
class EditJiraFormController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The form (a JiraFormArgument), the issue's key and the site's cloud id; read once.
    Q_PROPERTY(QVariant form MEMBER m_formArgument NOTIFY changed)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY changed)
    Q_PROPERTY(QString cloudId MEMBER m_cloudId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Per question: "id", "kind", "label" (with " *" when required), "choices" ("id", "label"),
    /// "choice" (the chosen id), "text", "date", "time", "readOnly", "files" ("id", "name",
    /// "url") and "message" (the required check's, after a Save).
    Q_PROPERTY(QVariantList questions READ questions NOTIFY questionsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    /// The pickers' range: 1 January 1970 to 1 January ten years on.
    Q_PROPERTY(QDateTime firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDateTime lastDate READ lastDate NOTIFY changed)
public:
    explicit EditJiraFormController(QObject *parent = nullptr);
    /// For tests: the services given.
    EditJiraFormController(JiraFormServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString title() const;
    QVariantList questions() const { return m_questions; }
    bool saving() const { return m_saving; }
    QDateTime firstDate() const;
    QDateTime lastDate() const;

    /// The typed text of an "rt" question (nothing else changes until Save).
    Q_INVOKABLE void setText(const QString &questionId, const QString &text);
    /// The choice picked for a "cd" question; an empty id clears it.
    Q_INVOKABLE void choose(const QString &questionId, const QString &choiceId);
    /// A day picked for a "da" (the time is dropped) or "dt" question.
    Q_INVOKABLE void pickDate(const QString &questionId, const QDateTime &day);
    /// A time picked for a "dt" question.
    Q_INVOKABLE void pickTime(const QString &questionId, int hour, int minute);
    /// The day a question's picker opens on: its date, else today.
    Q_INVOKABLE QDateTime pickerDay(const QString &questionId) const;
    /// The time the time picker opens on: now.
    Q_INVOKABLE int nowHour() const;
    Q_INVOKABLE int nowMinute() const;
    /// Asks, then drops the file with the id from the question's answer and files.
    Q_INVOKABLE void askRemoveFile(const QString &questionId, const QString &fileId);
    void removeFile(const QString &questionId, const QString &fileId);
    Q_INVOKABLE void save();
    Q_INVOKABLE int pendingCount() const { return m_tasks.runningCount(); }

    /// The answers as they stand, for tests.
    const model::FormMap<model::JiraFormAnswer> &answers() const { return m_answers; }

Q_SIGNALS:
    void changed();
    void questionsChanged();

private:
    void start();
    void rebuild();
    model::JiraFormAnswer answerOf(const QString &questionId) const;
    void store(const QString &questionId, const model::JiraFormAnswer &answer);
    QString kindOf(const QString &questionId) const;
    QString text(const QString &key, const QString &english) const;

    JiraFormServices *m_services = nullptr;
    QVariant m_formArgument;
    QString m_issueKey;
    QString m_cloudId;
    model::JiraAttachedFormDetails m_form;
    QStringList m_order;
    model::FormMap<model::JiraFormAnswer> m_answers;
    /// The text of each "rt" question: as it started and as it stands.
    QHash<QString, QString> m_startTexts;
    QHash<QString, QString> m_texts;
    model::JiraAttachedFormAttachmentResponse m_files;
    QHash<QString, QString> m_messages;
    QVariantList m_questions;
    bool m_saving = false;
    OwnedTasks m_tasks;
};
