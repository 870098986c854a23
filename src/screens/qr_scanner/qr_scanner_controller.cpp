/*
 * Looks for a code in each camera frame and acts on the first one found, and keeps the state of
 * the camera and torch buttons. setVideoSink() feeds the frames to offerFrame(), which on a code
 * sets m_busy and stops the feed, then either resolves the code and pops the link or shows the
 * dialog for another site. Nothing sets m_busy back, so one controller serves one scan.
 */
#include "screens/qr_scanner/qr_scanner_controller.h"

#include "core/injections/engine_scope.h"
#include "core/navigation/dialogs.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/qr_scanner/qr_code_reader.h"
#include "screens/qr_scanner/qr_code_resolution.h"
#include "screens/qr_scanner/qr_code_resolver.h"
#include "screens/qr_scanner/qr_scanner_screens.h"
#include "screens/qr_scanner/qr_scanner_services.h"

#include <QQmlEngine>
#include <QVideoFrame>

QrScannerController::QrScannerController(QObject *parent)
    : QObject(parent)
{
}

QrScannerController::QrScannerController(QrScannerServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void QrScannerController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<QrScannerServices>().get();
}

void QrScannerController::setVideoSink(QVideoSink *sink)
{
    if (m_sink == sink)
        return;
    // Without this the frames of the former sink would still reach offerFrame(). After a code was
    // read, a new sink is stored but not connected.
    disconnect(m_frames);
    m_sink = sink;
    if (sink && !m_busy)
        m_frames = connect(sink, &QVideoSink::videoFrameChanged, this,
                           [this](const QVideoFrame &frame) { offerFrame(frame.toImage()); });
    Q_EMIT videoSinkChanged();
}

void QrScannerController::setCameraCount(int count)
{
    if (m_cameraCount == count)
        return;
    m_cameraCount = count;
    // A camera that went away leaves the first one shown.
    if (m_cameraIndex >= count)
        m_cameraIndex = 0;
    Q_EMIT camerasChanged();
    // showsTorch also depends on there being a camera, so its bindings must hear of a new count.
    Q_EMIT torchChanged();
}

void QrScannerController::setTorchSupported(bool supported)
{
    if (m_torchSupported == supported)
        return;
    m_torchSupported = supported;
    // Another camera without a torch starts with it off.
    if (!supported)
        m_torchOn = false;
    Q_EMIT torchChanged();
}

void QrScannerController::toggleTorch()
{
    if (!showsTorch())
        return;
    m_torchOn = !m_torchOn;
    Q_EMIT torchChanged();
}

void QrScannerController::flip()
{
    if (!canFlip())
        return;
    // With three cameras the index goes 0, 1, 2 and back to 0. canFlip() ensures a count of at
    // least two, so the remainder never divides by zero.
    m_cameraIndex = (m_cameraIndex + 1) % m_cameraCount;
    Q_EMIT camerasChanged();
}

bool QrScannerController::offerFrame(const QImage &frame)
{
    // QML can call this directly as well, so stopping the feed alone would not keep a second code
    // out. Frames that come before the services are set are ignored.
    if (m_busy || !m_services)
        return false;
    const std::optional<QString> code = QrCodeReader::firstCode(frame);
    if (!code)
        return false;
    // Set before the signal and the tasks below, so that a frame offered while they run is turned
    // away.
    m_busy = true;
    disconnect(m_frames);
    Q_EMIT busyChanged();
    if (!m_skipSiteCheck && !QrCodeResolution::belongsToSite(*code, m_services->siteAddresses())) {
        offerOtherSite(*code);
        return true;
    }
    Navigator &navigator = m_services->navigator;
    m_tasks.run(m_services->resolver.resolve(*code), [&navigator](const QString &link) { navigator.pop(link); });
    return true;
}

void QrScannerController::offerOtherSite(const QString &code)
{
    QrScannerServices &services = *m_services;
    const QString title = services.translate(QStringLiteral("alert"), QStringLiteral("Alert"));
    const QString message = services.translate(
        QStringLiteral("differentInstance"), QStringLiteral("Different instance please try to login with the correct instance"));
    const DialogButtons buttons{QStringLiteral("cancel"), QStringLiteral("switchAccount")};
    m_tasks.run(services.dialogs.alertDialog(title, message, buttons), [&services, code](Dialogs::Answer answer) {
        // The answer may come when another screen is current, and popping then would close that
        // one instead of the scanner.
        if (services.navigator.currentName() != qr_scanner_screens::scanner)
            return;
        // Any answer other than the switch closes the scanner without a link.
        if (answer == Dialogs::Answer::Submitted)
            services.switchAccount(code, QrCodeResolution::hostOf(code));
        else
            services.navigator.pop();
    });
}
