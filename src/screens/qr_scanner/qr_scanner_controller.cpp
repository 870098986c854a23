#include "screens/qr_scanner/qr_scanner_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/qr_scanner/qr_code_reader.h"
#include "screens/qr_scanner/qr_code_resolver.h"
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
    disconnect(m_frames);
    m_sink = sink;
    if (sink && !m_busy)
        m_frames = connect(sink, &QVideoSink::videoFrameChanged, this,
                           [this](const QVideoFrame &frame) { offerFrame(frame.toImage()); });
    Q_EMIT videoSinkChanged();
}

bool QrScannerController::offerFrame(const QImage &frame)
{
    if (m_busy || !m_services)
        return false;
    const std::optional<QString> code = QrCodeReader::firstCode(frame);
    if (!code)
        return false;
    m_busy = true;
    disconnect(m_frames);
    Q_EMIT busyChanged();
    Navigator &navigator = m_services->navigator;
    m_tasks.run(m_services->resolver.resolve(*code), [&navigator](const QString &link) { navigator.pop(link); });
    return true;
}
