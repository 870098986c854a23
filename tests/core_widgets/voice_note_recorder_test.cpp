/*
 * Drives the voice note recorder through recording, pausing, finishing and discarding with a
 * hand-moved clock, a fake audio recorder that writes files, and real dialogs. The callbacks in
 * options() collect what the recorder reports: added notes, logged events and openings of the
 * settings. Tests then compare these lists, the seconds counted and the files left in the
 * temporary cache directory.
 */
#include "core_widgets/attachments/voice_note_recorder.h"

#include "core/navigation/dialogs.h"
#include "platform/audio_recorder.h"

#include "support/await.h"
#include "support/file_writing_recorder.h"
#include "support/manual_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::FileWritingRecorder;

class VoiceNoteRecorderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The file name carries this time, so a fixed start makes the name predictable.
        clock.setNowMs(1700000000000);
        // Only a change that leaves a dialog open counts as a question; closing one does not.
        QObject::connect(&dialogs, &Dialogs::changed, [this] {
            if (dialogs.isOpen())
                ++questions;
        });
    }

    // Runs while recorder is being constructed, before notes, events and settingsOpened exist. The
    // callbacks therefore capture only this and must not be called until the fixture is complete.
    VoiceNoteRecorder::Options options()
    {
        VoiceNoteRecorder::Options made;
        made.cacheDirectory = cache.path();
        made.addRecording = [this](const QString &path) { notes << path; };
        made.openSettings = [this] { ++settingsOpened; };
        made.logEvent = [this](const QString &event) { events << event; };
        return made;
    }

    // Members are built in this order: the clock, cache, audio and dialogs must stand before
    // recorder, which is given them in its initializer.
    ManualClock clock;
    QTemporaryDir cache;
    FileWritingRecorder audio;
    // The translation lookup returns the fallback, so messages appear as their English source
    // text.
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    VoiceNoteRecorder recorder{clock, audio, dialogs, options()};
    QStringList notes;
    QStringList events;
    int settingsOpened = 0;
    int questions = 0;
};

TEST_F(VoiceNoteRecorderTest, PausedSecondsGoOnAndDoneAddsTheNote)
{
    recorder.mainButton();
    ASSERT_TRUE(recorder.isRecording());
    EXPECT_TRUE(recorder.recorderVisible());
    EXPECT_EQ(recorder.recordingFile(), QDir(cache.path()).filePath(QStringLiteral("audio_1700000000000.m4a")));
    // The test calls the level callback in the microphone's place; it is empty whenever no levels
    // are wanted.
    audio.level(-12.5);
    EXPECT_DOUBLE_EQ(recorder.amplitudeDb(), -12.5);
    clock.advanceMs(10000);
    EXPECT_EQ(recorder.recordSeconds(), 10);
    recorder.mainButton();
    EXPECT_TRUE(recorder.isPaused());
    EXPECT_FALSE(audio.level) << "no level updates while paused";
    clock.advanceMs(5000);
    EXPECT_EQ(recorder.recordSeconds(), 10);
    recorder.mainButton();
    clock.advanceMs(3000);
    // 10 seconds before the pause and 3 after it; the 5 paused ones do not count.
    EXPECT_EQ(recorder.recordSeconds(), 13);
    recorder.mainButton(); // pause again: done works the same while paused
    recorder.done();
    EXPECT_FALSE(recorder.recorderVisible());
    EXPECT_EQ(notes, QStringList{recorder.recordingFile()});
    EXPECT_EQ(recorder.recordSeconds(), 0);
    EXPECT_DOUBLE_EQ(recorder.amplitudeDb(), VoiceNoteRecorder::kSilence);
    // The list is exact: four presses and done() leave four events, so resuming has no event name
    // of its own.
    EXPECT_EQ(events, (QStringList{QStringLiteral("attachmentRecordStart"), QStringLiteral("attachmentRecordPause"),
                                   QStringLiteral("attachmentRecordPause"), QStringLiteral("attachmentRecordDone")}));
    clock.advanceMs(5000);
    EXPECT_EQ(recorder.recordSeconds(), 0) << "the timer stopped";
}

TEST_F(VoiceNoteRecorderTest, TwoNotesGetTwoFiles)
{
    recorder.mainButton();
    recorder.done();
    // Without this step both names would carry the same millisecond.
    clock.advanceMs(1500);
    recorder.mainButton();
    recorder.done();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_NE(notes[0], notes[1]);
    EXPECT_TRUE(QFile::exists(notes[0]) && QFile::exists(notes[1]));
}

TEST_F(VoiceNoteRecorderTest, DiscardAsksAndDeletesTheNote)
{
    recorder.mainButton();
    recorder.discard();
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.message(), QStringLiteral("Are you sure you want to delete the voice record?"));
    clock.advanceMs(2000);
    EXPECT_EQ(recorder.recordSeconds(), 2) << "the recording goes on while the question is open";
    dialogs.cancel();
    // Lets whatever waits for the dialog's answer run before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_TRUE(recorder.recorderVisible());

    const QString file = recorder.recordingFile();
    recorder.discard();
    dialogs.submit();
    // The answer is handled through the event loop, so the recorder closes some time after
    // submit().
    ASSERT_TRUE(testing_support::waitUntil([this] { return !recorder.recorderVisible(); }));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(questions, 2);
    clock.advanceMs(3000);
    // Unlike done(), a discard leaves the last count standing instead of setting it to 0.
    EXPECT_EQ(recorder.recordSeconds(), 2) << "the timer stopped";
}

// The event is logged even with nothing to discard; only the question depends on a running note.
TEST_F(VoiceNoteRecorderTest, DiscardWhileIdleAsksNothing)
{
    recorder.discard();
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(events, QStringList{QStringLiteral("attachmentRecordDiscard")});
}

TEST_F(VoiceNoteRecorderTest, RefusedMicrophoneOpensTheSettings)
{
    audio.permitted = false;
    recorder.mainButton();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_FALSE(recorder.recorderVisible());
    // Permission is checked before a file is made, so a refusal leaves the cache empty.
    EXPECT_TRUE(QDir(cache.path()).isEmpty());
}

TEST_F(VoiceNoteRecorderTest, ClosingTheSheetDropsARunningNote)
{
    recorder.mainButton();
    const QString file = recorder.recordingFile();
    // Closing drops the note without a question, and at once: the checks below wait for nothing.
    recorder.sheetClosed();
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(audio.level);
}

} // namespace
