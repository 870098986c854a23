/*
 * Takes one voice note at a time through start, pause, resume and end, and announces new state
 * through the single changed signal. mainButton picks the step from the recording and paused
 * flags, which are never both true when that signal goes out. While a note runs, a repeating tick
 * counts its seconds and a level callback follows its input; pausing detaches both and resuming
 * attaches them again. Coroutines that use members after a wait check a QPointer first, as the
 * object may be gone by then.
 */
#include "core_widgets/attachments/voice_note_recorder.h"

#include "core/navigation/dialogs.h"
#include "platform/audio_recorder.h"

#include <QDir>
#include <QFile>
#include <QPointer>

VoiceNoteRecorder::VoiceNoteRecorder(Clock &clock, AudioRecorder &recorder, Dialogs &dialogs, Options options,
                                     QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_recorder(recorder)
    , m_dialogs(dialogs)
    , m_options(std::move(options))
{
}

VoiceNoteRecorder::~VoiceNoteRecorder()
{
    // The level callback captures this, and the recorder is only referenced, so the callback must
    // not stay behind.
    m_recorder.onLevel({});
}

void VoiceNoteRecorder::mainButton()
{
    if (m_recording)
        pause();
    else if (m_paused)
        resume();
    else
        start();
}

QCoro::Task<> VoiceNoteRecorder::start()
{
    QPointer<VoiceNoteRecorder> alive(this);
    const bool permitted = co_await m_recorder.hasPermission();
    if (!alive)
        co_return;
    if (!permitted) {
        if (m_options.openSettings)
            m_options.openSettings();
        co_return;
    }
    // The clock's milliseconds name the file: 5000 gives audio_5000.m4a.
    const QString file = QDir(m_options.cacheDirectory)
                             .filePath(QStringLiteral("audio_%1.m4a").arg(m_clock.nowMs()));
    log(QStringLiteral("attachmentRecordStart"));
    // Members change only once the recorder has started, so a refusal leaves the previous state as
    // it was.
    if (!m_recorder.start(file))
        co_return;
    m_file = file;
    listen();
    m_visible = true;
    m_recording = true;
    m_paused = false;
    m_seconds = 0;
    Q_EMIT changed();
    startTimer();
}

void VoiceNoteRecorder::pause()
{
    log(QStringLiteral("attachmentRecordPause"));
    if (!m_recorder.pause())
        return;
    stopFollowing();
    m_paused = true;
    m_recording = false;
    Q_EMIT changed();
}

void VoiceNoteRecorder::resume()
{
    if (!m_recorder.resume())
        return;
    listen();
    startTimer();
    m_paused = false;
    m_recording = true;
    Q_EMIT changed();
}

QCoro::Task<> VoiceNoteRecorder::stop()
{
    log(QStringLiteral("attachmentRecordDone"));
    QPointer<VoiceNoteRecorder> alive(this);
    const std::optional<QString> path = co_await m_recorder.stop();
    if (!alive)
        co_return;
    stopFollowing();
    // Without a path nothing is added, but the state below is still reset.
    if (path && m_options.addRecording)
        m_options.addRecording(*path);
    m_recording = false;
    m_paused = false;
    m_seconds = 0;
    m_level = kSilence;
    Q_EMIT changed();
}

void VoiceNoteRecorder::done()
{
    // Not awaited: the rest of stop() runs after this returns, once the recorder has ended the
    // note.
    stop();
    m_visible = false;
    Q_EMIT changed();
}

void VoiceNoteRecorder::discard()
{
    log(QStringLiteral("attachmentRecordDiscard"));
    if (m_recording || m_paused)
        confirmDiscard();
}

QCoro::Task<> VoiceNoteRecorder::confirmDiscard()
{
    QPointer<VoiceNoteRecorder> alive(this);
    const QString title = QStringLiteral("Delete");
    const QString message = QStringLiteral("Are you sure you want to delete the voice record?");
    const DialogButtons buttons{QStringLiteral("no"), QStringLiteral("yes")};
    const Dialogs::Answer answer = co_await m_dialogs.alertDialog(title, message, buttons);
    // Nothing is stopped before the answer, so any other answer leaves the note as it is.
    if (!alive || answer != Dialogs::Answer::Submitted)
        co_return;
    m_tick = {};
    log(QStringLiteral("attachmentRecordDone"));
    co_await stopAndDrop();
    if (!alive)
        co_return;
    m_recording = false;
    m_paused = false;
    m_visible = false;
    m_level = kSilence;
    Q_EMIT changed();
}

void VoiceNoteRecorder::sheetClosed()
{
    if (m_recorder.isRecordingOrPaused()) {
        log(QStringLiteral("attachmentRecordDone"));
        stopAndDrop();
    }
    stopFollowing();
}

QCoro::Task<> VoiceNoteRecorder::stopAndDrop()
{
    // Copied before the wait because sheetClosed() does not await this, so no member may be read
    // afterwards. The path the recorder reports wins over this one.
    const QString file = m_file;
    const std::optional<QString> written = co_await m_recorder.stop();
    // A note the user threw away does not stay on the disk.
    QFile::remove(written.value_or(file));
}

void VoiceNoteRecorder::startTimer()
{
    // Each call is scheduled by the one before it. A pause after 2.7 seconds keeps m_seconds at 2,
    // and resuming waits a full second before 3.
    m_tick = m_clock.schedule(1000, this, [this] {
        ++m_seconds;
        Q_EMIT changed();
        startTimer();
    });
}

void VoiceNoteRecorder::stopFollowing()
{
    m_tick = {};
    m_recorder.onLevel({});
}

void VoiceNoteRecorder::listen()
{
    m_recorder.onLevel([this](double level) {
        m_level = level;
        Q_EMIT changed();
    });
}

void VoiceNoteRecorder::log(const QString &event) const
{
    if (m_options.logEvent)
        m_options.logEvent(event);
}
