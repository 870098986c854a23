#pragma once

#include "model/attachment.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AttachmentDownload;

/// One tile of an issue's attachment, in the details field or in the attachments list: what
/// its face shows, and the download behind a tap. Files are kept per attachment id, so two
/// attachments of one name never share a file; the media service's token goes only to its
/// own https host, the account's header never does. A download still running when the tile
/// goes away ends with it.
class IssueAttachmentTile : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The attachment as its record's JSON ("json"), as the field's view data gives it.
    Q_PROPERTY(QVariantMap attachment READ attachment WRITE setAttachment NOTIFY changed)
    /// True for the attachments list's tile, false for the details field's.
    Q_PROPERTY(bool listTile READ listTile WRITE setListTile NOTIFY changed)

    Q_PROPERTY(QString attachmentId READ attachmentId NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(Preview preview READ preview NOTIFY changed)
    /// The network picture (a Jira thumbnail), or empty.
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY changed)
    /// A local picture: the media service's file, or the video's first frame; empty until made.
    Q_PROPERTY(QString localPicture READ localPicture NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)
    Q_PROPERTY(bool showsPlay READ showsPlay NOTIFY changed)
    /// The list tile's caption is white over pictures and videos.
    Q_PROPERTY(bool whiteCaption READ whiteCaption NOTIFY changed)
    Q_PROPERTY(bool downloading READ downloading NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)

public:
    enum class Preview { Picture, VideoFrame, TypeIcon, DocumentIcon };
    Q_ENUM(Preview)

    explicit IssueAttachmentTile(QObject *parent = nullptr);
    /// For use outside QML: the download service is given.
    explicit IssueAttachmentTile(AttachmentDownload &download, QObject *parent = nullptr);
    ~IssueAttachmentTile() override { *m_alive = false; }

    /// The attachment as tile data: its record's JSON under "json".
    static QVariantMap tileData(const model::Attachment &attachment);

    /// A tap: downloads the file (once) and opens it. Taps while a download runs do nothing;
    /// one without an address sends nothing and says so.
    Q_INVOKABLE void open();
    /// Makes the local picture (video frame or media file); run once the tile shows.
    Q_INVOKABLE void preparePicture();

    QVariantMap attachment() const { return m_data; }
    void setAttachment(const QVariantMap &data);
    bool listTile() const { return m_listTile; }
    void setListTile(bool listTile);

    QString attachmentId() const { return m_attachment.id.value_or(QString()); }
    QString fileName() const { return m_attachment.filename.value_or(QString()); }
    QString sizeText() const;
    Preview preview() const;
    QString pictureUrl() const;
    QString localPicture() const { return m_localPicture; }
    QString iconSource() const;
    bool showsPlay() const;
    bool whiteCaption() const;
    bool downloading() const { return m_downloading; }
    double progress() const { return m_progress; }
    bool hidden() const { return m_attachment.content.value_or(QString()).isEmpty(); }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void progressChanged();
    /// A download or open failed, with the failure's text.
    void failed(const QString &message);
    /// A tap on an attachment without a download address.
    void missingAddress();

private:
    QString mimeType() const { return m_attachment.mimeType.value_or(QString()); }
    QString content() const { return m_attachment.content.value_or(QString()); }
    QCoro::Task<> download();
    QCoro::Task<> makePicture();

    AttachmentDownload *m_download = nullptr;
    QVariantMap m_data;
    model::Attachment m_attachment;
    bool m_listTile = false;
    bool m_downloading = false;
    bool m_pictureAsked = false;
    double m_progress = 0;
    QString m_localPicture;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
