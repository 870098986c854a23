#include "platform/desktop_location_service.h"

#include <QGeoPositionInfoSource>
#include <QPromise>

#include <optional>
#include <string>

#include <QCoroFuture>

DesktopLocationService::DesktopLocationService(Ask ask, Questions questions,
                                               std::unique_ptr<QGeoPositionInfoSource> source)
    : m_ask(std::move(ask))
    , m_questions(std::move(questions))
    , m_source(std::move(source))
    , m_triedDefault(m_source != nullptr)
{
}

DesktopLocationService::DesktopLocationService(Ask ask, Questions questions)
    : DesktopLocationService(std::move(ask), std::move(questions), nullptr)
{
}

DesktopLocationService::~DesktopLocationService() = default;

QGeoPositionInfoSource *DesktopLocationService::source()
{
    // A desktop without GeoClue has no source; a later try may find one.
    if (!m_source && !m_triedDefault) {
        m_triedDefault = true;
        m_source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    }
    return m_source.get();
}

QCoro::Task<LocationPermission> DesktopLocationService::checkPermission()
{
    co_return m_permission;
}

QCoro::Task<LocationPermission> DesktopLocationService::requestPermission()
{
    // GeoClue said no: only the desktop's own settings can change that.
    if (m_permission == LocationPermission::deniedForever || m_permission == LocationPermission::whileInUse)
        co_return m_permission;
    auto ask = m_ask(m_questions.permission);
    const bool allowed = co_await std::move(ask);
    if (allowed)
        m_permission = LocationPermission::whileInUse;
    co_return m_permission;
}

QCoro::Task<bool> DesktopLocationService::isLocationServiceEnabled()
{
    QGeoPositionInfoSource *positions = source();
    co_return positions && positions->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

QCoro::Task<bool> DesktopLocationService::requestLocationService()
{
    auto ask = m_ask(m_questions.service);
    const bool agreed = co_await std::move(ask);
    if (!agreed)
        co_return false;
    // The user may have switched it on meanwhile: look again.
    if (!m_source)
        m_triedDefault = false;
    auto enabled = isLocationServiceEnabled();
    co_return co_await std::move(enabled);
}

namespace {
/// One reading: the position, or why there is none.
struct PositionReading
{
    std::optional<DevicePosition> position;
    std::string failure;
};

const char *describeLocationError(QGeoPositionInfoSource::Error error)
{
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return "the location permission was withdrawn";
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return "no position in time";
    default:
        return "the location service failed";
    }
}
} // namespace

QCoro::Task<DevicePosition> DesktopLocationService::getCurrentPosition()
{
    QGeoPositionInfoSource *positions = source();
    if (!positions)
        throw LocationError("no location service on this device");
    auto promise = std::make_shared<QPromise<PositionReading>>();
    promise->start();
    const auto settle = [promise](PositionReading reading) {
        if (promise->future().isFinished())
            return;
        promise->addResult(std::move(reading));
        promise->finish();
    };
    const QMetaObject::Connection updated =
        QObject::connect(positions, &QGeoPositionInfoSource::positionUpdated, positions,
                         [settle](const QGeoPositionInfo &info) {
                             settle({DevicePosition{info.coordinate().latitude(), info.coordinate().longitude()}, {}});
                         });
    const QMetaObject::Connection failed = QObject::connect(
        positions, &QGeoPositionInfoSource::errorOccurred, positions,
        [this, settle](QGeoPositionInfoSource::Error error) {
            if (error == QGeoPositionInfoSource::AccessError)
                m_permission = LocationPermission::deniedForever;
            settle({std::nullopt, describeLocationError(error)});
        });
    positions->requestUpdate(kTimeoutMs);
    QFuture<PositionReading> future = promise->future();
    const PositionReading reading = co_await future;
    QObject::disconnect(updated);
    QObject::disconnect(failed);
    if (!reading.position)
        throw LocationError(reading.failure);
    co_return *reading.position;
}
