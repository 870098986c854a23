#pragma once

#include "core/bloc/owned_tasks.h"
#include "core_widgets/fields/models/picked_attachment.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct ShareScreenServices;

/// The share screen's logic: a tile for each readable file, the bar's counts,
/// the attachments handed on to a new or an existing issue. Once an issue holds
/// them all, the share ends: it closes with whatever it opened, and says where
/// the files went.
class ShareScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The delivered paths.
    Q_PROPERTY(QStringList files READ files WRITE setFiles NOTIFY changed)
    /// The delivery's texts and links: counted, never tiles.
    Q_PROPERTY(int texts READ texts WRITE setTexts NOTIFY changed)
    /// The share program's copies among the files, and their thumbnails: this
    /// delivery's alone, removed when the screen goes, sent or left.
    Q_PROPERTY(QStringList copies MEMBER m_copies NOTIFY changed)
    /// Rows of {name, kind, type, size} for the attachments handed on.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString attachText READ attachText NOTIFY changed)
    /// The view of the search the existing-issue page shows.
    Q_PROPERTY(QUrl searchSource READ searchSource CONSTANT)
public:
    explicit ShareScreenController(QObject *parent = nullptr);
    ShareScreenController(ShareScreenServices &services, QObject *parent);
    ~ShareScreenController() override;

    void classBegin() override {}
    void componentComplete() override;

    QStringList files() const { return m_files; }
    void setFiles(const QStringList &files);
    int texts() const { return m_texts; }
    void setTexts(int texts);
    QVariantList tiles() const;
    QString countText() const;
    QString attachText() const;
    QUrl searchSource() const;

    Q_INVOKABLE void addToNewIssue();
    Q_INVOKABLE void addToExistingIssue();
    /// The attachment sheet over the sheet's own list; what it hands back,
    /// when anything, becomes the attachments handed on.
    Q_INVOKABLE void addMore();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    void listen();
    /// Remembers the share's own place on the stack while it is the top page.
    void rememberEntry();
    /// The files an issue now holds leave the share; the last ones end it.
    void takeAttached(const QString &issueKey, const QStringList &files);
    qsizetype count() const;
    QVariantList handedOn() const;

    ShareScreenServices *m_services = nullptr;
    QStringList m_files;
    int m_texts = 0;
    QStringList m_copies;
    QList<PickedAttachment> m_handedOn;
    QList<PickedAttachment> m_sheetList;
    quint64 m_entryId = 0;
    // Last, so that its tasks let go of this screen before anything else of it goes.
    OwnedTasks m_tasks;
};
