#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct ShakeScreenServices;

/// The shake screen: with a screenshot, the feedback page that edits it and
/// sends it to support; without one, a link as a QR code to scan or share.
class ShakeScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The screenshot file; an edit takes its place.
    Q_PROPERTY(QString screenshotPath READ screenshotPath WRITE setScreenshotPath NOTIFY screenshotChanged)
    Q_PROPERTY(QString link MEMBER m_link NOTIFY linkChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY linkChanged)
    /// Feedback mode: the screen has a screenshot.
    Q_PROPERTY(bool feedbackMode READ feedbackMode NOTIFY screenshotChanged)
    Q_PROPERTY(QUrl screenshotSource READ screenshotSource NOTIFY screenshotChanged)
    Q_PROPERTY(QString title READ title NOTIFY screenshotChanged)
    /// The caption's fixed part: always the Arabic text when the app runs
    /// right to left, whatever the language file holds.
    Q_PROPERTY(QString captionText READ captionText CONSTANT)
    /// The caption as styled text: the fixed part, then the name in bold,
    /// both escaped.
    Q_PROPERTY(QString captionHtml READ captionHtml NOTIFY linkChanged)
    /// An edit or a share is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit ShakeScreenController(QObject *parent = nullptr);
    explicit ShakeScreenController(ShakeScreenServices &services, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    QString screenshotPath() const { return m_screenshotPath; }
    void setScreenshotPath(const QString &path);
    bool feedbackMode() const { return !m_screenshotPath.isEmpty(); }
    QUrl screenshotSource() const;
    QString title() const;
    QString captionText() const;
    QString captionHtml() const;
    bool busy() const { return m_busy; }
    int runningCount() const { return m_tasks.runningCount(); }

    /// Feedback mode: deletes the current screenshot, then closes; QR mode: closes.
    Q_INVOKABLE void close();
    /// Opens the editor over the screenshot; an edit becomes the screenshot.
    Q_INVOKABLE void editScreenshot();
    /// The support mail with (a copy of) the current screenshot.
    Q_INVOKABLE void sendFeedback();
    /// The code as a PNG picture in the cache folder, to the share sheet.
    Q_INVOKABLE void shareQrCode();

    /// The picture that is shared: the code, 280 points square inside 40 on
    /// each side, at one pixel a point; null for a link no code holds.
    QImage sharedPicture() const;

Q_SIGNALS:
    void screenshotChanged();
    void linkChanged();
    void busyChanged();

private:
    void setBusy(bool busy);

    ShakeScreenServices *m_services = nullptr;
    QString m_screenshotPath;
    QString m_link;
    QString m_name;
    bool m_busy = false;
    OwnedTasks m_tasks;
};
