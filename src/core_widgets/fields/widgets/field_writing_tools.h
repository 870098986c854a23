#pragma once

#include "core/bloc/owned_tasks.h"
#include "core/clock/clock.h"
#include "core_widgets/fields/models/picked_attachment.h"
#include "core_widgets/rich_text/composer_inserts.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MarkdownFieldModel;
class RichTextController;
class VisibilityChoices;
struct FieldViewServices;

/// The buttons a rich-text field's writing page adds to its editor: the paper clip, whose
/// files on the create and edit forms join the form's attachment field (the form uploads them
/// when it is sent) and go into the text, and on a transition form are uploaded to the issue
/// at once, each going into the text once Jira holds it; the device-details box; and the
/// mention search among the users of the form's project; and the roles a comment written in the
/// field may be restricted to, where the field keeps a visibility.
class FieldWritingTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the rich-text field's editor session")
    /// The paper clip is offered: on the create and edit forms, and on a transition form of an issue.
    Q_PROPERTY(bool attachmentOffered READ attachmentOffered CONSTANT)
    /// The check box is ticked: the document holds the device text.
    Q_PROPERTY(bool deviceTicked READ deviceTicked NOTIFY deviceTickedChanged)
    /// What the editor's mention panel shows for the word typed after "@" (see MentionResults).
    Q_PROPERTY(QVariantMap mentionResults READ mentionResults NOTIFY mentionResultsChanged)
    /// The device box's label and the paper clip's tip, in the app's language.
    Q_PROPERTY(QString deviceLabel READ deviceLabel CONSTANT)
    Q_PROPERTY(QString attachmentTip READ attachmentTip CONSTANT)
    /// The roles of the issue's project for the padlock; none where the field offers none.
    Q_PROPERTY(VisibilityChoices *visibilityChoices READ visibilityChoices CONSTANT)

public:
    /// The search waits this long after the last change of the word.
    static constexpr qint64 kMentionPauseMs = 500;

    /// `rolesIssueKey`: the issue whose project's roles the padlock offers; none, no padlock.
    FieldWritingTools(std::shared_ptr<MarkdownFieldModel> model, FieldViewServices &services,
                      RichTextController &controller, std::optional<QString> rolesIssueKey = std::nullopt,
                      QObject *parent = nullptr);
    ~FieldWritingTools() override;

    bool attachmentOffered() const;
    bool deviceTicked() const;
    QVariantMap mentionResults() const { return m_mentionResults; }
    QString deviceLabel() const;
    QString attachmentTip() const;
    VisibilityChoices *visibilityChoices() const { return m_visibilityChoices; }

    /// Opens the attachment sheet; what it hands back joins the form's attachment field and the text.
    Q_INVOKABLE void attach();
    /// As attach(), ending once the chosen files are in.
    QCoro::Task<> attachFiles();
    Q_INVOKABLE void setDeviceTicked(bool ticked);
    /// A mention word was typed or changed: the project's users are searched once the word rests.
    Q_INVOKABLE void searchMention(const QString &word);

Q_SIGNALS:
    void deviceTickedChanged();
    void mentionResultsChanged();
    /// Another field of the form changed: its attachment field took files.
    void formFieldChanged();

private:
    /// The form keeps the chosen files in its attachment field and uploads them when it is sent.
    bool keepsFilesWithForm() const;
    void addFiles(const QList<PickedAttachment> &files);
    void followDevice();
    void showMention(QVariantMap results);

    std::shared_ptr<MarkdownFieldModel> m_model;
    FieldViewServices &m_services;
    QPointer<RichTextController> m_controller;
    composer_inserts::DeviceText m_device;
    bool m_ticked = false;
    QVariantMap m_mentionResults;
    VisibilityChoices *m_visibilityChoices = nullptr;
    ScheduledCall m_mentionPause;
    /// Only the newest search's answer is shown.
    quint64 m_searches = 0;
    OwnedTasks m_tasks;
};
