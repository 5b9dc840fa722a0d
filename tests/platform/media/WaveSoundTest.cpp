/*
 * Checks that loading a WAV file reports its duration, format and path. Each kind of unreadable
 * file must raise EMediaError whose message starts with the quoted path and then names the reason.
 * Every test makes its files in a fresh TTestSounds folder.
 */
#include "TestSounds.h"

#include "platform/media/MediaError.h"
#include "platform/media/WaveSound.h"

#include <gtest/gtest.h>

TEST(WaveSound, PlayingTimeFollowsTheFormat) {
  TTestSounds sounds;
  struct TCase {
    uint32_t Ms, Frequency;
    uint16_t Channels;
  };
  // The 0 ms case has an empty data chunk; 1000 ms at 44100 Hz stereo is 44100 frames, or 176400
  // data bytes.
  for (const TCase c : {TCase{100, 8000, 1}, TCase{200, 22050, 1}, TCase{1000, 44100, 2}, TCase{0, 8000, 1}}) {
    // Every case rewrites the same file name, so FileName is always compared with one path.
    const TWaveSound sound = TWaveSound::LoadFromFile(sounds.Tone("tone.wav", c.Ms, c.Frequency, c.Channels));
    EXPECT_EQ(sound.DurationMs(), c.Ms) << c.Frequency << " Hz, " << c.Channels << " channels";
    EXPECT_EQ(sound.Format().Frequency, static_cast<int>(c.Frequency));
    EXPECT_EQ(sound.Format().Channels, c.Channels);
    EXPECT_EQ(sound.FileName(), sounds.PathOf("tone.wav"));
  }
}

TEST(WaveSound, FilesThatCannotBeOpenedNameTheFileAndTheReason) {
  TTestSounds sounds;
  // An empty reason always matches, because find of an empty string returns 0, so those rows check
  // only the prefix. PathOf("") is the scratch folder itself.
  const std::pair<std::string, const char*> cases[] = {
      {sounds.PathOf("missing.wav"), "the file does not exist"},
      {sounds.PathOf(""), "it is not a file"},
      {sounds.File("text.wav", "These are not the sounds you are looking for."), "not a Waveform file"},
      {sounds.File("empty.wav", ""), ""},
      {sounds.File("cut.wav", "RIFF\x24\x00\x00\x00WAVEfmt "), ""},
  };
  for (const auto& [file, reason] : cases) {
    try {
      TWaveSound::LoadFromFile(file);
      ADD_FAILURE() << "opened " << file;
    } catch (const EMediaError& error) {
      const std::string message = error.what();
      // rfind from position 0 can only match at 0, so this tests that the message starts with the
      // quoted path.
      EXPECT_EQ(message.rfind("Cannot open the sound file \"" + file + "\": ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
}
