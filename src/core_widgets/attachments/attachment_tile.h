#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class Dialogs;
class FileOpener;

/// The rules of one attachment tile: its size text, the picture for its kind,
/// which controls it shows in the sheet or the field layout, and what a tap on
/// it or on its failure mark does. The QML tile draws what this decides.
class AttachmentTile : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The local file.
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY changed)
    /// The major part of the media type ("image", "video", "audio", "application") or empty.
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    /// The format word the picker gave ("pdf", "m4a", "image" for camera photos).
    Q_PROPERTY(QString extension READ extension WRITE setExtension NOTIFY changed)
    /// Unset before an upload, 200 after a good one, else what the failed upload returned.
    Q_PROPERTY(QVariant uploadStatus READ uploadStatus WRITE setUploadStatus NOTIFY changed)
    /// The size in bytes; negative: read from the file.
    Q_PROPERTY(double fileSize READ fileSize WRITE setFileSize NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading WRITE setUploading NOTIFY changed)
    Q_PROPERTY(bool uploaded READ uploaded WRITE setUploaded NOTIFY changed)
    /// True selects the field layout.
    Q_PROPERTY(bool isNotBottomSheet READ isNotBottomSheet WRITE setIsNotBottomSheet NOTIFY changed)
    /// Whether the owner gave the delete and the edit actions.
    Q_PROPERTY(bool canDelete READ canDelete WRITE setCanDelete NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit WRITE setCanEdit NOTIFY changed)

    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(QString iconAssetPath READ iconAssetPath NOTIFY changed)
    /// The picture of iconAssetPath in the module's resources (drawn as SVG).
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)
    Q_PROPERTY(Preview preview READ preview NOTIFY changed)
    Q_PROPERTY(bool whiteCaption READ whiteCaption NOTIFY changed)
    Q_PROPERTY(bool showsEdit READ showsEdit NOTIFY changed)
    Q_PROPERTY(bool showsDelete READ showsDelete NOTIFY changed)
    Q_PROPERTY(bool showsPlay READ showsPlay NOTIFY changed)
    Q_PROPERTY(bool showsDone READ showsDone NOTIFY changed)
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY changed)

public:
    enum class Preview { Photo, VideoFrame, DocumentIcon, Asset };
    Q_ENUM(Preview)

    explicit AttachmentTile(QObject *parent = nullptr);
    /// For use outside QML: the services are given, not looked up.
    AttachmentTile(Dialogs &dialogs, FileOpener &opener, QObject *parent = nullptr);

    /// Bytes in steps of 1024 with two decimals: "1023 B", "1.00 KB", "1.00 TB".
    static QString formatAttachmentSize(qint64 bytes);
    /// The picture of a kind, or empty for the generic document icon.
    static QString iconFor(const QString &type, const QString &extension);
    /// The text of the failure dialog for what an upload returned.
    static QString failureMessage(const QVariant &uploadStatus, bool fieldLayout);

    /// A tap on the tile (or the sheet layout's play icon): the file opens in
    /// the desktop's application for it.
    Q_INVOKABLE void openFile();
    /// A tap on the failure mark: the alert explaining it.
    Q_INVOKABLE void explainFailure();

    QString file() const { return m_file; }
    void setFile(const QString &file);
    QString type() const { return m_type; }
    void setType(const QString &type);
    QString extension() const { return m_extension; }
    void setExtension(const QString &extension);
    QVariant uploadStatus() const { return m_uploadStatus; }
    void setUploadStatus(const QVariant &status);
    double fileSize() const { return double(m_fileSize); }
    void setFileSize(double size);
    bool uploading() const { return m_uploading; }
    void setUploading(bool uploading);
    bool uploaded() const { return m_uploaded; }
    void setUploaded(bool uploaded);
    bool isNotBottomSheet() const { return m_fieldLayout; }
    void setIsNotBottomSheet(bool fieldLayout);
    bool canDelete() const { return m_canDelete; }
    void setCanDelete(bool can);
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool can);

    QString sizeText() const;
    QString iconAssetPath() const { return iconFor(m_type, m_extension); }
    QString iconSource() const;
    Preview preview() const;
    bool whiteCaption() const;
    bool showsEdit() const;
    bool showsDelete() const;
    bool showsPlay() const;
    bool showsDone() const { return m_uploaded && uploadSucceeded(); }
    bool showsFailure() const { return m_uploaded && !uploadSucceeded(); }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    bool uploadSucceeded() const;
    void readLength();
    template<typename T>
    void assign(T &member, const T &value);

    Dialogs *m_dialogs = nullptr;
    FileOpener *m_opener = nullptr;
    QString m_file;
    QString m_type;
    QString m_extension;
    QVariant m_uploadStatus;
    qint64 m_fileSize = -1;
    qint64 m_fileLength = 0;
    bool m_uploading = false;
    bool m_uploaded = false;
    bool m_fieldLayout = false;
    bool m_canDelete = false;
    bool m_canEdit = false;
};
