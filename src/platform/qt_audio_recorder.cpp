/*
 * Records the audio input to an AAC file in an MPEG-4 container and meters its level alongside.
 * The two run separately: m_session feeds m_recorder, while a QAudioSource of its own delivers raw
 * samples to m_levels. start and resume begin the metering; pause, stop and the destructor end it.
 */
#include "platform/qt_audio_recorder.h"

#include <QAudioSource>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QPointer>
#include <QUrl>

#include <QCoroSignal>

QtAudioRecorder::QtAudioRecorder()
{
    m_session.setAudioInput(&m_input);
    m_session.setRecorder(&m_recorder);
}

QtAudioRecorder::~QtAudioRecorder()
{
    stopLevels();
    if (m_recorder.recorderState() != QMediaRecorder::StoppedState)
        m_recorder.stop();
}

QCoro::Task<bool> QtAudioRecorder::hasPermission()
{
    // The desktop asks nothing of its own; without a microphone there is nothing to record.
    co_return !QMediaDevices::audioInputs().isEmpty();
}

bool QtAudioRecorder::start(const QString &path)
{
    QMediaFormat format;
    format.setFileFormat(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    m_recorder.setMediaFormat(format);
    m_recorder.setAudioBitRate(128000);
    m_recorder.setAudioSampleRate(44100);
    m_recorder.setAudioChannelCount(2);
    m_recorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
    m_recorder.record();
    // Sees only errors known by the time record() returns; the metering is then not started.
    if (m_recorder.error() != QMediaRecorder::NoError)
        return false;
    startLevels();
    return true;
}

bool QtAudioRecorder::pause()
{
    m_recorder.pause();
    stopLevels();
    return m_recorder.error() == QMediaRecorder::NoError;
}

bool QtAudioRecorder::resume()
{
    // On a paused recorder, record() continues the same recording.
    m_recorder.record();
    startLevels();
    return m_recorder.error() == QMediaRecorder::NoError;
}

QCoro::Task<std::optional<QString>> QtAudioRecorder::stop()
{
    stopLevels();
    if (m_recorder.recorderState() != QMediaRecorder::StoppedState) {
        m_recorder.stop();
        // The file is complete once the recorder has stopped.
        while (m_recorder.recorderState() != QMediaRecorder::StoppedState)
            co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged);
    }
    // The recorder is asked where it wrote, as that can differ from the path given to start.
    const QString path = m_recorder.actualLocation().toLocalFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        co_return std::nullopt;
    co_return path;
}

void QtAudioRecorder::onLevel(std::function<void(double)> handler)
{
    m_levels.setHandler(std::move(handler));
}

bool QtAudioRecorder::isRecordingOrPaused() const
{
    return m_recorder.recorderState() != QMediaRecorder::StoppedState;
}

void QtAudioRecorder::startLevels()
{
    // Ends an earlier metering first, so that two sources never feed the same meter.
    stopLevels();
    QAudioFormat format;
    format.setSampleRate(InputLevelMeter::kSampleRate);
    // With one channel a sample is a frame, as the meter counts them: 44100 * 120 / 1000 = 5292
    // samples for each level.
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    m_levelSource = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), format);
    // The device belongs to the source. When it is null there are no levels, but the recording
    // goes on.
    m_levelDevice = m_levelSource->start();
    if (m_levelDevice)
        QObject::connect(m_levelDevice, &QIODevice::readyRead, m_levelDevice, [this] { m_levels.feed(m_levelDevice->readAll()); });
}

void QtAudioRecorder::stopLevels()
{
    if (m_levelSource)
        m_levelSource->stop();
    m_levelSource.reset();
    m_levelDevice = nullptr;
    // Drops a half-counted reading, so sound from before a pause does not enter the first level
    // after it.
    m_levels.reset();
}
