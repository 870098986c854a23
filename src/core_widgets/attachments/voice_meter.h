#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What the voice-note panel shows for the recorder's state: the timer text,
/// the status and hint texts and the heights of the level meter's bars.
class VoiceMeter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRecording READ isRecording WRITE setIsRecording NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setIsPaused NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY changed)
    /// The input level in dB relative to full scale; -45 and below is silence.
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY changed)
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    Q_PROPERTY(QString timerText READ timerText NOTIFY changed)
    Q_PROPERTY(QList<double> barHeights READ barHeights NOTIFY changed)

public:
    enum class Mode { Recording, Paused, Ready };
    Q_ENUM(Mode)

    static constexpr int kBars = 24;

    explicit VoiceMeter(QObject *parent = nullptr);

    /// Whole minutes (not wrapped at 60), " : ", seconds; each at least two digits.
    static QString formatTimer(int seconds);
    /// The height of bar `index` at the level: 8 to 36, highest in the middle.
    static double barHeight(double level, int index);

    bool isRecording() const { return m_recording; }
    void setIsRecording(bool recording);
    bool isPaused() const { return m_paused; }
    void setIsPaused(bool paused);
    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    double level() const { return m_level; }
    void setLevel(double level);

    Mode mode() const;
    QString timerText() const { return formatTimer(m_seconds); }
    QList<double> barHeights() const;

Q_SIGNALS:
    void changed();

private:
    bool m_recording = false;
    bool m_paused = false;
    int m_seconds = 0;
    double m_level = -45.0;
};
