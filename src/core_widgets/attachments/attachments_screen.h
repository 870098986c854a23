#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/attachment.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ApiService;
class Dialogs;
class Toasts;

/// The navigator's name of the attachments page. Issue mode's arguments: "issueKey",
/// "attachments" (tile data, as IssueAttachmentTile::tileData gives them) and "canDelete"; it
/// closes with the attachments it holds then (the same tile data). Field mode's: "fieldFiles",
/// the files of a form's attachment field, which the page changes in place.
inline const QString attachmentsScreen = QStringLiteral("attachmentsScreen");

/// The attachments page of an issue: the list it shows, the delete behind a tile's badge
/// (after a confirmation; a failed one keeps the tile and says the server's reason), and
/// files added through the attachment sheet, after which the issue's attachments are read
/// again from every attachment field.
class AttachmentsScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY changed)
    Q_PROPERTY(bool canDelete MEMBER m_canDelete NOTIFY changed)
    /// The delete confirmation's title and text, in the app's language.
    Q_PROPERTY(QString confirmTitle MEMBER m_confirmTitle NOTIFY changed)
    Q_PROPERTY(QString confirmText MEMBER m_confirmText NOTIFY changed)
    /// The tiles' data: the given list at first, then what deletes and reloads made of it.
    Q_PROPERTY(QVariantList attachments READ attachments WRITE setAttachments NOTIFY attachmentsChanged)
    /// False while a delete runs: no other delete is offered meanwhile.
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled NOTIFY changed)

public:
    /// The attachment sheet of an issue, which uploads to it: true once it did.
    using SheetOpening = std::function<QCoro::Task<bool>(QString issueKey)>;

    explicit AttachmentsScreenController(QObject *parent = nullptr);
    /// For use outside QML: the services are given.
    AttachmentsScreenController(ApiService &api, Dialogs &dialogs, Toasts &toasts, SheetOpening openSheet,
                                QObject *parent = nullptr);

    static QVariantMap issueArguments(const QString &issueKey, const QList<model::Attachment> &attachments,
                                      bool canDelete);
    /// Field mode over the files of a form's attachment field (an `AttachmentFieldFiles`).
    static QVariantMap fieldArguments(QObject *fieldFiles);
    /// The attachments of the page's result.
    static QList<model::Attachment> attachmentsOf(const QVariant &result);

    /// The tile at the index asks to delete its attachment.
    Q_INVOKABLE void remove(int index);
    /// The floating button: the attachment sheet for the issue, then the reload.
    Q_INVOKABLE void attach();
    /// Reads the issue's attachments again; a failure keeps what is shown.
    Q_INVOKABLE void reload();
    /// Requests still running.
    Q_INVOKABLE int pendingCount() const { return m_tasks.runningCount(); }

    QVariantList attachments() const;
    void setAttachments(const QVariantList &tiles);
    bool deleteEnabled() const { return m_deleting == 0; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    /// Only when the list itself changes: the tiles, and the downloads they run, stay otherwise.
    void attachmentsChanged();

private:
    void deleteAttachment(const model::Attachment &attachment);

    ApiService *m_api = nullptr;
    Dialogs *m_dialogs = nullptr;
    Toasts *m_toasts = nullptr;
    SheetOpening m_openSheet;
    QString m_issueKey;
    bool m_canDelete = false;
    QString m_confirmTitle;
    QString m_confirmText;
    int m_deleting = 0;
    QList<model::Attachment> m_attachments;
    OwnedTasks m_tasks;
};
