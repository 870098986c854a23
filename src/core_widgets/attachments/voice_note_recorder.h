#pragma once

#include "core/clock/clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AudioRecorder;
class Dialogs;

/// The voice-note side of the attachment sheet: starts, pauses, resumes and
/// ends a recording, counts its seconds and follows its input level; a
/// finished note goes to the sheet's files, a discarded one is deleted.
class VoiceNoteRecorder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of an attachment sheet")
    Q_PROPERTY(bool recorderVisible READ recorderVisible NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(int recordSeconds READ recordSeconds NOTIFY changed)
    Q_PROPERTY(double amplitudeDb READ amplitudeDb NOTIFY changed)

public:
    static constexpr double kSilence = -45.0;

    struct Options
    {
        /// The folder the notes are written to (the app's cache folder).
        QString cacheDirectory;
        /// Receives each finished note's path.
        std::function<void(const QString &)> addRecording;
        /// Opens the app's page of the desktop's privacy settings.
        std::function<void()> openSettings;
        std::function<void(const QString &)> logEvent;
    };

    VoiceNoteRecorder(Clock &clock, AudioRecorder &recorder, Dialogs &dialogs, Options options,
                      QObject *parent = nullptr);
    ~VoiceNoteRecorder() override;

    /// The panel's record button: start, pause or resume.
    Q_INVOKABLE void mainButton();
    /// The arrow: ends the note and hides the panel at once.
    Q_INVOKABLE void done();
    /// The bin: after a confirmation, drops and deletes the note.
    Q_INVOKABLE void discard();
    /// The sheet closes: a running note is stopped and dropped.
    void sheetClosed();

    bool recorderVisible() const { return m_visible; }
    bool isRecording() const { return m_recording; }
    bool isPaused() const { return m_paused; }
    int recordSeconds() const { return m_seconds; }
    double amplitudeDb() const { return m_level; }
    /// The file of the current or last note.
    QString recordingFile() const { return m_file; }

    QCoro::Task<> start();
    void pause();
    void resume();
    QCoro::Task<> stop();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> confirmDiscard();
    QCoro::Task<> stopAndDrop();
    void startTimer();
    void stopFollowing();
    void listen();
    void log(const QString &event) const;

    Clock &m_clock;
    AudioRecorder &m_recorder;
    Dialogs &m_dialogs;
    Options m_options;
    ScheduledCall m_tick;
    QString m_file;
    bool m_visible = false;
    bool m_recording = false;
    bool m_paused = false;
    int m_seconds = 0;
    double m_level = kSilence;
};
