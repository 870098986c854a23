#include "app/shake/accelerometer_shake_source.h"

#include "app/shake/shake_detector.h"

#include <QAccelerometer>

AccelerometerShakeSource::AccelerometerShakeSource(ShakeDetector &detector, QObject *parent)
    : QObject(parent)
    , m_detector(detector)
{
    // The toolkit's dummy backend stands in where the device has no accelerometer: it reads
    // no real motion, so it counts as none.
    QByteArray backend;
    for (const QByteArray &identifier : QSensor::sensorsForType(QAccelerometer::sensorType))
        if (!identifier.startsWith("dummy.")) {
            backend = identifier;
            break;
        }
    if (backend.isEmpty())
        return;
    m_sensor = new QAccelerometer(this);
    m_sensor->setIdentifier(backend);
    // The raw reading with gravity, as the shake threshold expects.
    m_sensor->setAccelerationMode(QAccelerometer::Combined);
    connect(m_sensor, &QAccelerometer::readingChanged, this, [this] {
        const QAccelerometerReading *reading = m_sensor->reading();
        m_detector.addSample(reading->x(), reading->y(), reading->z());
    });
    m_sensor->start();
}

bool AccelerometerShakeSource::isActive() const
{
    return m_sensor && m_sensor->isActive();
}
