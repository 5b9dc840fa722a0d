/*
 * Checks that a media log attached to a recording device turns what a player asks of the device
 * into player-command lines, with notes placed between them in call order.
 */
#include "app/drive/MediaLog.h"
#include "platform/media/MediaPlayer.h"

#include "ProgramFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// The log speaks of player commands and keeps notes where they were made.
TEST(MediaLog, DeviceWorkInPlayerTermsWithNotesInBetween) {
  TProgramFixture program;
  program.WriteSound("a", 10);
  program.WriteSound("b", 10);
  TRecordingAudioDevice device;
  TMediaLog log(device);
  // The player's task poster drops every task, so no completion notification reaches the player.
  // The finish line comes from the device's own clock.
  TMediaPlayer player(device, [](std::function<void()>) {});
  player.SetFileName(program.SoundFile("a"));
  player.Open();
  player.Play();
  log.Note("first");
  player.SetFileName(program.SoundFile("b"));
  // Opening b while a is still playing first logs a stop and a close for a.
  player.Open();
  player.Play();
  // Advancing the clock by 10, b's length, lets it finish before the second note.
  device.AdvanceClock(10);
  log.Note("second");
  EXPECT_THAT(log.Lines(), ElementsAre("open " + program.SoundFile("a"), "play " + program.SoundFile("a"), "first",
                                       "stop " + program.SoundFile("a"), "close " + program.SoundFile("a"),
                                       "open " + program.SoundFile("b"), "play " + program.SoundFile("b"),
                                       "finish " + program.SoundFile("b"), "second"));
}
