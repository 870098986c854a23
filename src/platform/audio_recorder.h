#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

/// The microphone recorder of voice notes: AAC in an ".m4a" file.
class AudioRecorder
{
public:
    virtual ~AudioRecorder() = default;
    /// Whether recording from the microphone is allowed (asking the user where the desktop does).
    virtual QCoro::Task<bool> hasPermission() = 0;
    /// Starts writing to the path; false when recording could not start.
    virtual bool start(const QString &path) = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    /// Ends the recording: the path of the written file, or none.
    virtual QCoro::Task<std::optional<QString>> stop() = 0;
    /// Receives the input level in dB relative to full scale while recording; empty to stop.
    virtual void onLevel(std::function<void(double)> handler) = 0;
    virtual bool isRecordingOrPaused() const = 0;
};
