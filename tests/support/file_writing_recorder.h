/*
 * Stands in for an audio recorder: start() puts a small file on disk, and the state then follows
 * the calls without any sound being captured. Tests steer it through two public members, the
 * permission answer and the stored level handler.
 */
#pragma once

#include "platform/audio_recorder.h"

#include <QFile>

namespace testing_support {

// Writes a file at its path as a recorder would, and can be told to refuse.
class FileWritingRecorder final : public AudioRecorder
{
public:
    QCoro::Task<bool> hasPermission() override { co_return permitted; }
    bool start(const QString &path) override
    {
        // The file is closed when this goes out of scope, so its content is on disk once start()
        // returns. A failed open leaves state and path untouched.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("m4a");
        m_path = path;
        m_state = State::Recording;
        return true;
    }
    bool pause() override
    {
        m_state = State::Paused;
        return true;
    }
    bool resume() override
    {
        m_state = State::Recording;
        return true;
    }
    QCoro::Task<std::optional<QString>> stop() override
    {
        m_state = State::Stopped;
        // The path outlives the stop, so a second stop gives it again; it is empty only before the
        // first successful start.
        co_return m_path.isEmpty() ? std::nullopt : std::optional<QString>(m_path);
    }
    void onLevel(std::function<void(double)> handler) override { level = std::move(handler); }
    bool isRecordingOrPaused() const override { return m_state != State::Stopped; }

    bool permitted = true;
    std::function<void(double)> level;

private:
    enum class State { Stopped, Recording, Paused };
    State m_state = State::Stopped;
    QString m_path;
};

} // namespace testing_support
