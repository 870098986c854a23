#include "app/shake/accelerometer_shake_source.h"

#include "app/shake/shake_detector.h"

#include <QAccelerometer>

AccelerometerShakeSource::AccelerometerShakeSource(ShakeDetector &detector, QObject *parent)
    : QObject(parent)
    , m_detector(detector)
{
    if (QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty())
        return;
    m_sensor = new QAccelerometer(this);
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
