#pragma once

#include <QObject>

class QAccelerometer;
class ShakeDetector;

/// Feeds the device's accelerometer, where it has one, into a ShakeDetector
/// for as long as this object lives.
class AccelerometerShakeSource : public QObject
{
    Q_OBJECT
public:
    explicit AccelerometerShakeSource(ShakeDetector &detector, QObject *parent = nullptr);

    /// False on devices without an accelerometer (most desktops).
    bool isActive() const;

private:
    ShakeDetector &m_detector;
    QAccelerometer *m_sensor = nullptr;
};
