/*
 * Drives TMediaPlayer on a recording audio device whose log and clock the tests inspect. Time
 * passes through AdvanceClock and, at the device's poll step, through each Mode() call. The
 * fixture stands in for the event loop with a queue of posted closures that only RunEventLoop
 * runs, so a test can check that a notification is held back before delivery. The tests cover
 * modes, the one-shot notify setting, reopening, failed opens, destroying the player while a
 * notification is queued, and TPlayAll, which chains files through notifications.
 */
#include "TestSounds.h"

#include "platform/media/MediaError.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>

using TStrings = std::vector<std::string>;

// A player on a recording device, with the event loop's queue at hand.
class MediaPlayerTest : public ::testing::Test {
protected:
  MediaPlayerTest() {
    Player.SetOnNotify([this](TMediaPlayer& sender) {
      Notifications.push_back(sender.NotifyValue() == nvSuccessful ? "successful" : "aborted");
    });
  }

  // Runs closures in posting order until the queue is empty, including any that a running closure
  // posts.
  void RunEventLoop() {
    while (!Posted.empty()) {
      auto next = std::move(Posted.front());
      Posted.pop_front();
      next();
    }
  }

  void OpenFile(const std::string& file) {
    Player.SetFileName(file);
    Player.Open();
  }

  // Strips the scratch folder from the device's log.
  TStrings DeviceLog() const {
    TStrings log;
    const std::string folder = Sounds.PathOf("");
    for (std::string line : Device.Log()) {
      // Removes the scratch folder from each entry, so expectations read "load a.wav" whatever the
      // folder is.
      if (const size_t at = line.find(folder); at != std::string::npos) line.erase(at, folder.size());
      log.push_back(line);
    }
    return log;
  }

  // Members start in declaration order. Sounds must come before A and B, which are made from it,
  // and Device before Player, which takes it.
  TTestSounds Sounds;
  const std::string A = Sounds.Tone("a.wav", 100);
  const std::string B = Sounds.Tone("b.wav", 200);
  TRecordingAudioDevice Device;
  std::deque<std::function<void()>> Posted;
  // The player's second argument posts its notifications; they sit in Posted until RunEventLoop.
  TMediaPlayer Player{Device, [this](std::function<void()> closure) { Posted.push_back(std::move(closure)); }};
  TStrings Notifications;
};

TEST_F(MediaPlayerTest, PlayReturnsAtOnceAndNotifiesThroughTheEventLoopWhenTheSoundEnds) {
  // A poll step of 0 stops Mode() from moving the clock, so only AdvanceClock does and the 100 ms
  // boundary is exact.
  Device.SetPollStep(0);
  EXPECT_EQ(Player.Mode(), mpStopped) << "nothing open counts as stopped";
  OpenFile(A);
  EXPECT_EQ(Player.Mode(), mpStopped);
  Player.Play();
  EXPECT_EQ(Player.Mode(), mpPlaying);
  Device.AdvanceClock(99);
  EXPECT_EQ(Player.Mode(), mpPlaying);
  Device.AdvanceClock(1);
  EXPECT_EQ(Player.Mode(), mpStopped);
  EXPECT_TRUE(Notifications.empty()) << "notifications wait for the event loop";
  RunEventLoop();
  EXPECT_EQ(Notifications, TStrings{"successful"});
  EXPECT_EQ(DeviceLog(), (TStrings{"load a.wav", "start a.wav", "finish a.wav"}));
}

TEST_F(MediaPlayerTest, NotifySettingIsOneShotAndEachCommandHasItsDefault) {
  // Steps: notify on/off, open a/b/missing, play, close, end (past every sound's end).
  const std::pair<TStrings, TStrings> cases[] = {
      {{"open a", "play", "end"}, {"successful"}},
      {{"open a", "notify off", "play", "end"}, {}},
      {{"notify off", "open a", "play", "end"}, {"successful"}},
      {{"notify on", "open a"}, {"successful"}},
      {{"notify on", "open a", "open b", "close"}, {"successful"}},
      {{"open a", "notify on", "open b", "close"}, {"successful"}},
      {{"open a", "notify on", "close", "close"}, {"successful"}},
      {{"notify on", "close", "open a"}, {"successful"}},
      {{"notify on", "open missing", "open a"}, {}},
      {{"open a", "play", "open b"}, {"aborted"}},
      {{"open a", "play", "play", "end"}, {"aborted", "successful"}},
      {{"open a", "play", "notify on", "close"}, {"aborted", "successful"}},
      {{"open a", "play", "end", "close"}, {"successful"}},
  };
  // Every case gets its own sounds, device and player, so a case's notify setting or open file
  // cannot leak into the next.
  for (const auto& [steps, expected] : cases) {
    TTestSounds sounds;
    const std::map<std::string, std::string> files = {
        {"a", sounds.Tone("a.wav", 100)}, {"b", sounds.Tone("b.wav", 100)}, {"missing", sounds.PathOf("missing.wav")}};
    TRecordingAudioDevice device;
    std::deque<std::function<void()>> posted;
    TMediaPlayer player(device, [&](std::function<void()> closure) { posted.push_back(std::move(closure)); });
    TStrings delivered;
    player.SetOnNotify([&](TMediaPlayer& sender) {
      delivered.push_back(sender.NotifyValue() == nvSuccessful ? "successful" : "aborted");
    });
    for (const std::string& step : steps) {
      if (step == "notify on" || step == "notify off") player.SetNotify(step == "notify on");
      if (step.rfind("open ", 0) == 0) {
        player.SetFileName(files.at(step.substr(5)));
        // Per the expectations, a failed open uses up a pending "notify on" without posting
        // anything, so the later open a posts nothing either.
        try {
          player.Open();
        } catch (const EMediaError&) {
        }
      }
      if (step == "play") player.Play();
      if (step == "close") player.Close();
      if (step == "end") device.AdvanceClock(1000);
    }
    // All steps run before any delivery, so `delivered` lists the notifications in the order they
    // were posted.
    for (; !posted.empty(); posted.pop_front()) posted.front()();
    EXPECT_EQ(delivered, expected) << ::testing::PrintToString(steps);
  }
}

TEST_F(MediaPlayerTest, OpeningThePlayingSoundAgainRestartsIt) {
  OpenFile(A);
  Player.Play();
  Device.AdvanceClock(60);
  // After 60 + 60 ms the 100 ms sound still plays, which only a restart explains; the log shows
  // the stop, unload and reload.
  OpenFile(A);
  Player.Play();
  Device.AdvanceClock(60);
  EXPECT_EQ(Player.Mode(), mpPlaying) << "the sound started over";
  EXPECT_EQ(DeviceLog(), (TStrings{"load a.wav", "start a.wav", "stop a.wav", "unload a.wav", "load a.wav", "start a.wav"}));
}

TEST_F(MediaPlayerTest, FailedOpenLeavesNothingOpen) {
  OpenFile(A);
  Player.Play();
  // Its contents make the open fail. Even so, the filename stays set and the earlier playing sound
  // is stopped and unloaded.
  Player.SetFileName(Sounds.File("broken.wav", "RIFF....WAVE"));
  EXPECT_THROW(Player.Open(), EMediaError);
  EXPECT_EQ(Player.FileName(), Sounds.PathOf("broken.wav"));
  EXPECT_EQ(Player.Mode(), mpStopped);
  try {
    Player.Play();
    ADD_FAILURE() << "played with nothing open";
  } catch (const EMediaError& error) {
    EXPECT_STREQ(error.what(), "Cannot play: no sound file is open");
  }
  EXPECT_EQ(DeviceLog(), (TStrings{"load a.wav", "start a.wav", "stop a.wav", "unload a.wav"}));
}

TEST_F(MediaPlayerTest, WaitingForTheStoppedModeAlwaysEnds) {
  const auto pollsUntilStopped = [this] {
    int polls = 0;
    while (Player.Mode() != mpStopped && polls < 100000) ++polls;
    return polls;
  };
  EXPECT_EQ(pollsUntilStopped(), 0) << "nothing open";
  OpenFile(B);
  Player.Play();
  // The 200-ms tone: the 200th Mode() call is the first to report stopped, so the counter, raised
  // only after calls that report playing, ends at 199.
  EXPECT_EQ(pollsUntilStopped(), 199) << "each poll lets 1 ms pass";
  Player.SetFileName(Sounds.PathOf("missing.wav"));
  EXPECT_THROW(Player.Open(), EMediaError);
  EXPECT_EQ(pollsUntilStopped(), 0) << "a failed open";
}

TEST_F(MediaPlayerTest, NotificationsOutliveThePlayerHarmlessly) {
  auto player = std::make_unique<TMediaPlayer>(Device, [this](std::function<void()> c) { Posted.push_back(std::move(c)); });
  bool notified = false;
  player->SetOnNotify([&](TMediaPlayer&) { notified = true; });
  player->SetFileName(A);
  player->SetNotify(true);
  player->Open();
  player->Play();
  // Destroying the player stops and unloads the sound. The closure it posted still runs below but
  // must not reach the handler.
  player.reset();
  Device.AdvanceClock(1000);
  RunEventLoop();
  EXPECT_FALSE(notified);
  EXPECT_EQ(DeviceLog(), (TStrings{"load a.wav", "start a.wav", "stop a.wav", "unload a.wav"}));
}

// The program's play-all: the first existing file starts at a button press;
// each notification then waits for the stopped mode and starts the next one.
class TPlayAll {
public:
  // Takes over the player's notify handler. The player's Tag holds the index of the next file, so
  // the player must outlive this object.
  TPlayAll(TMediaPlayer& player, TStrings files) : FPlayer(player), FFiles(std::move(files)) {
    FPlayer.SetOnNotify([this](TMediaPlayer&) { Notified(); });
  }

  void Start() {
    if (FFiles.empty()) return;
    FIdle = false;
    // This true applies to the Open inside PlayCurrent. Per the notify cases, that open posts a
    // notification at once, and its delivery starts Notified.
    FPlayer.SetNotify(true);
    FPlayer.SetTag(0);
    // Skips missing files. Index is checked right after each increment, so the list is never read
    // past its end; if every file is missing, play-all ends idle.
    while (!std::filesystem::exists(FFiles[Index()])) {
      FPlayer.SetTag(FPlayer.Tag() + 1);
      if (Index() == FFiles.size()) return Finish();
    }
    PlayCurrent();
    // Like the SetNotify in Notified, this setting comes after Play and so applies to the player's
    // next command.
    if (Index() == FFiles.size() - 1) FPlayer.SetNotify(false);
    Advance();
  }

  bool Idle() const { return FIdle; }

private:
  size_t Index() const { return static_cast<size_t>(FPlayer.Tag()); }
  void Finish() { FIdle = true; }
  void PlayCurrent() {
    FPlayer.SetFileName(FFiles[Index()]);
    FPlayer.Open();
    FPlayer.Play();
  }
  void Advance() {
    FPlayer.SetTag(FPlayer.Tag() + 1);
    if (Index() == FFiles.size()) Finish();
  }

  // A single delivery walks the whole rest of the list. Deliveries after the last file has started
  // find FIdle set and return at once.
  void Notified() {
    if (FIdle) return;
    while (!FIdle) {
      // A busy wait. On the recording device it ends because each Mode() call advances the clock
      // by the poll step.
      while (FPlayer.Mode() != mpStopped) {
      }
      if (std::filesystem::exists(FFiles[Index()])) {
        PlayCurrent();
        FPlayer.SetNotify(Index() != FFiles.size() - 1);
      } else {
        // A missing file starts nothing; the setting carries over to the next command the player
        // gets.
        FPlayer.SetNotify(true);
      }
      Advance();
    }
  }

  TMediaPlayer& FPlayer;
  TStrings FFiles;
  bool FIdle = true;
};

TEST_F(MediaPlayerTest, PlayAllPlaysEveryExistingFileInTurn) {
  const std::string c = Sounds.Tone("c.wav", 50);
  // The open b.wav shows that Start's first Open unloads a sound already open.
  OpenFile(B);  // an earlier single play left a sound open
  Device.ClearLog();
  TPlayAll playAll(Player, {A, Sounds.PathOf("missing.wav"), c});
  playAll.Start();
  EXPECT_FALSE(playAll.Idle());
  RunEventLoop();
  EXPECT_TRUE(playAll.Idle());
  // After a finishes, the missing file is skipped and c starts; c's end is not awaited, so the log
  // has no "finish c.wav".
  EXPECT_EQ(DeviceLog(), (TStrings{"unload b.wav", "load a.wav", "start a.wav", "finish a.wav", "unload a.wav",
                                   "load c.wav", "start c.wav"}));
  Device.AdvanceClock(1000);
  RunEventLoop();
  EXPECT_TRUE(playAll.Idle()) << "late notifications change nothing";
}

// With one file, Start plays it and advances straight to the end of the list, so play-all is idle
// before any notification arrives.
TEST_F(MediaPlayerTest, PlayAllOfOneFileEndsAtOnce) {
  TPlayAll playAll(Player, {A});
  playAll.Start();
  EXPECT_TRUE(playAll.Idle());
  RunEventLoop();
  // No Mode() polling or AdvanceClock happens, so the sound is never logged as finished.
  EXPECT_EQ(DeviceLog(), (TStrings{"load a.wav", "start a.wav"}));
}
