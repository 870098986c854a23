#pragma once

#include "core/bloc/owned_tasks.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

struct QrScannerServices;

/// The scanner screen's logic: reads the frames of the camera view until one
/// holds a code, then resolves that code once and closes the screen with the
/// link. A code of another site offers the account switch instead, unless the
/// opener reads codes of any kind. Later codes are not read. A screen left
/// while the code is resolved closes nothing when the answer comes.
class QrScannerController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The camera view's frames.
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    /// A code was read and is being resolved; the camera is no longer read.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// Codes are handed over whatever site they belong to.
    Q_PROPERTY(bool skipSiteCheck MEMBER m_skipSiteCheck NOTIFY skipSiteCheckChanged)
    /// The device's cameras, as the view finds them.
    Q_PROPERTY(int cameraCount READ cameraCount WRITE setCameraCount NOTIFY camerasChanged)
    /// Which of them the view shows; the flip steps on to the next.
    Q_PROPERTY(int cameraIndex READ cameraIndex NOTIFY camerasChanged)
    /// The shown camera has a torch, as the view finds it.
    Q_PROPERTY(bool torchSupported READ torchSupported WRITE setTorchSupported NOTIFY torchChanged)
    /// The torch button shows only where there is a camera with a torch.
    Q_PROPERTY(bool showsTorch READ showsTorch NOTIFY torchChanged)
    /// The torch is asked to be on.
    Q_PROPERTY(bool torchOn READ torchOn NOTIFY torchChanged)
    /// There is a camera to show; else the screen says there is none.
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY camerasChanged)
    /// The flip goes to another camera only where there are two or more.
    Q_PROPERTY(bool canFlip READ canFlip NOTIFY camerasChanged)
public:
    explicit QrScannerController(QObject *parent = nullptr);
    QrScannerController(QrScannerServices &services, QObject *parent);

    void classBegin() override {}
    void componentComplete() override;

    QVideoSink *videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink *sink);
    bool busy() const { return m_busy; }
    int cameraCount() const { return m_cameraCount; }
    void setCameraCount(int count);
    int cameraIndex() const { return m_cameraIndex; }
    bool hasCamera() const { return m_cameraCount > 0; }
    bool canFlip() const { return m_cameraCount > 1; }
    bool torchSupported() const { return m_torchSupported; }
    void setTorchSupported(bool supported);
    bool showsTorch() const { return hasCamera() && m_torchSupported; }
    bool torchOn() const { return m_torchOn; }

    /// The torch button: on, or off again; nothing where no torch shows.
    Q_INVOKABLE void toggleTorch();
    /// The flip button: the next camera, after the last the first again.
    Q_INVOKABLE void flip();

    /// Reads one frame; true when it held the code this screen acts on.
    Q_INVOKABLE bool offerFrame(const QImage &frame);

Q_SIGNALS:
    void videoSinkChanged();
    void busyChanged();
    void skipSiteCheckChanged();
    void camerasChanged();
    void torchChanged();

private:
    /// The other-site dialog: its switch opens the accounts of the code's
    /// site in place of the scanner, its cancel closes the scanner.
    void offerOtherSite(const QString &code);

    QrScannerServices *m_services = nullptr;
    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_frames;
    bool m_busy = false;
    bool m_skipSiteCheck = false;
    int m_cameraCount = 0;
    int m_cameraIndex = 0;
    bool m_torchSupported = false;
    bool m_torchOn = false;
    OwnedTasks m_tasks;
};
