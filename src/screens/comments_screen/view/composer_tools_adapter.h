#pragma once

#include "core/bloc/owned_tasks.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"
#include "core_widgets/rich_text/composer_inserts.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct ComposerToolServices;

/// The buttons a comment composer adds to its editor's row: attachments uploaded to the
/// issue and put into the text, a canned response chosen from the project's list, and the
/// device text ticked in and out.
class ComposerToolsAdapter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(RichTextController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QString issueKey READ issueKey WRITE setIssueKey NOTIFY issueKeyChanged)
    /// The check box is ticked: the document holds the device text.
    Q_PROPERTY(bool deviceTicked READ deviceTicked NOTIFY deviceTickedChanged)
    Q_PROPERTY(bool isCloud READ isCloud CONSTANT)
public:
    explicit ComposerToolsAdapter(QObject *parent = nullptr);
    ~ComposerToolsAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    RichTextController *controller() const { return m_controller; }
    void setController(RichTextController *controller);
    QString issueKey() const { return m_issueKey; }
    void setIssueKey(const QString &key);
    bool deviceTicked() const;
    bool isCloud() const;

    /// The navigator's name of the canned-response list; its argument is "issueKey" and
    /// it is popped with the chosen response's HTML, or nothing.
    static const QString &cannedScreenName();

    /// Opens the attachment sheet; each file it uploads to the issue goes into the text.
    Q_INVOKABLE void attach();
    /// Opens the canned-response list; the chosen one goes into the text with its
    /// placeholders filled.
    Q_INVOKABLE void chooseCanned();
    Q_INVOKABLE void setDeviceTicked(bool ticked);

Q_SIGNALS:
    void controllerChanged();
    void issueKeyChanged();
    void deviceTickedChanged();

private:
    void insertCanned(const QString &html);

    ComposerToolServices *m_services = nullptr;
    QPointer<RichTextController> m_controller;
    QString m_issueKey;
    composer_inserts::DeviceText m_device;
    bool m_ticked = false;
    /// The sheet and the list it waits for.
    OwnedTasks m_tasks;
};
