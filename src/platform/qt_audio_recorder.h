#pragma once

#include "platform/audio_recorder.h"
#include "platform/input_level_meter.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaRecorder>

#include <memory>

class QAudioSource;
class QIODevice;

/// Records the default microphone through Qt Multimedia (GStreamer on
/// Linux): AAC-LC, 128 kbit/s, 44.1 kHz, two channels, in an MPEG-4 file.
/// The input level is measured from a second reading of the microphone,
/// once per 120 ms of sound.
class QtAudioRecorder final : public AudioRecorder
{
public:
    QtAudioRecorder();
    ~QtAudioRecorder() override;

    QCoro::Task<bool> hasPermission() override;
    bool start(const QString &path) override;
    bool pause() override;
    bool resume() override;
    QCoro::Task<std::optional<QString>> stop() override;
    void onLevel(std::function<void(double)> handler) override;
    bool isRecordingOrPaused() const override;

private:
    void startLevels();
    void stopLevels();

    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
    std::unique_ptr<QAudioSource> m_levelSource;
    QIODevice *m_levelDevice = nullptr;
    InputLevelMeter m_levels;
};
