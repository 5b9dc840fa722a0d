#include "TestSounds.h"

#include "platform/media/MediaError.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>

// Chooses SDL's audio driver for one test: a real machine's sound card is not
// something a test can count on.
class TAudioDriverChoice {
public:
  explicit TAudioDriverChoice(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~TAudioDriverChoice() { unsetenv("SDL_AUDIODRIVER"); }
};

// The event loop's queue as the audio thread sees it: posts may come from any thread.
class TThreadSafeQueue {
public:
  void Post(std::function<void()> closure) {
    const std::lock_guard lock(FMutex);
    FClosures.push_back(std::move(closure));
    FArrived.notify_all();
  }

  // Runs the next closure; false when none arrives within the time given.
  bool RunNext(std::chrono::milliseconds within) {
    std::unique_lock lock(FMutex);
    if (!FArrived.wait_for(lock, within, [this] { return !FClosures.empty(); })) return false;
    auto next = std::move(FClosures.front());
    FClosures.pop_front();
    lock.unlock();
    next();
    return true;
  }

private:
  std::mutex FMutex;
  std::condition_variable FArrived;
  std::deque<std::function<void()>> FClosures;
};

TEST(SdlAudioDevice, WithoutASoundDeviceSaysSoOnceAndPlaysSilently) {
  const TAudioDriverChoice choice("no-such-audio-driver");
  TTestSounds sounds;
  ::testing::internal::CaptureStderr();
  TSdlAudioDevice device;
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(device.Available());
  EXPECT_EQ(said, "No sound device (" + device.Problem() + "): sounds are not played.\n");

  TThreadSafeQueue queue;
  TMediaPlayer player(device, [&](std::function<void()> closure) { queue.Post(std::move(closure)); });
  int notifications = 0;
  player.SetOnNotify([&](TMediaPlayer&) { ++notifications; });
  player.SetFileName(sounds.Tone("a.wav", 500));
  player.Open();
  player.Play();
  EXPECT_EQ(player.Mode(), mpStopped);
  EXPECT_TRUE(queue.RunNext(std::chrono::milliseconds(0))) << "the play completed at once";
  EXPECT_EQ(notifications, 1);

  player.SetFileName(sounds.File("bad.wav", "not a sound"));
  EXPECT_THROW(player.Open(), EMediaError) << "bad files are still refused";
}

TEST(SdlAudioDevice, PlaysOnTheAudioThreadAndNotifiesAtTheEnd) {
  const TAudioDriverChoice choice("dummy");
  TTestSounds sounds;
  TSdlAudioDevice device;
  ASSERT_TRUE(device.Available()) << device.Problem();

  TThreadSafeQueue queue;
  TMediaPlayer player(device, [&](std::function<void()> closure) { queue.Post(std::move(closure)); });
  std::vector<TMPNotifyValues> values;
  player.SetOnNotify([&](TMediaPlayer& sender) { values.push_back(sender.NotifyValue()); });

  // A long sound cut short, then a short one in another format played out.
  player.SetFileName(sounds.Tone("long.wav", 5000));
  player.Open();
  player.Play();
  EXPECT_EQ(player.Mode(), mpPlaying);
  player.SetFileName(sounds.Tone("short.wav", 150, 44100, 2));
  player.Open();
  player.Play();
  ASSERT_TRUE(queue.RunNext(std::chrono::seconds(1)));
  ASSERT_TRUE(queue.RunNext(std::chrono::seconds(10))) << "the short sound never finished";
  EXPECT_EQ(values, (std::vector<TMPNotifyValues>{nvAborted, nvSuccessful}));
  EXPECT_EQ(player.Mode(), mpStopped);
  EXPECT_FALSE(queue.RunNext(std::chrono::milliseconds(300))) << "one notification per play";
}
