// TForm1: playing one reading, and playing the first reading of every
// character one after another (play-all).
#include "app/Form1.h"

#include "platform/forms/Screen.h"

#include <filesystem>

bool PlaybackIdle = false;
TCursor SavedCursor = 0;

static bool FileExists(const std::string& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

// Restarts the sound from its start when it is still playing: Open closes it first.
void TForm1::Image1Click(TObject* sender) {
  const auto* image = dynamic_cast<const TComponent*>(sender);
  if (!image || image->Tag() < 0 || size_t(image->Tag()) >= FReadingFiles.size()) return;
  const std::string& file = FReadingFiles[image->Tag()];
  if (!FileExists(file)) return;
  MediaPlayer1->SetFileName(file);
  MediaPlayer1->Open();
  MediaPlayer1->Play();
  PlaybackIdle = true;  // this playback's completion is no step of play-all
}

// Starts the first existing file; the notification that its Open (or the
// Close inside it) queues makes MediaPlayer1Notify play the rest.
void TForm1::Button3Click(TObject*) {
  const int count = int(FFirstReadingFiles.size());
  if (count == 0) return;
  SavedCursor = Screen->GetCursor();
  Screen->SetCursor(crDrum);
  PlaybackIdle = false;
  MediaPlayer1->SetNotify(true);
  MediaPlayer1->SetTag(0);
  while (!FileExists(FFirstReadingFiles[MediaPlayer1->Tag()])) {
    MediaPlayer1->SetTag(MediaPlayer1->Tag() + 1);
    if (MediaPlayer1->Tag() == count) {
      EndPlaySequence();
      return;
    }
  }
  PlaySequenceFile(FFirstReadingFiles[MediaPlayer1->Tag()]);
  if (MediaPlayer1->Tag() == count - 1) MediaPlayer1->SetNotify(false);
  MediaPlayer1->SetTag(MediaPlayer1->Tag() + 1);
  if (MediaPlayer1->Tag() == count) EndPlaySequence();
}

// Plays the rest of the sequence at once: waits for each sound to stop and
// starts the next existing file, skipping missing ones, until the last one
// has started. Notifications arriving after that find the sequence idle.
void TForm1::MediaPlayer1Notify(TObject*) {
  if (PlaybackIdle) return;
  const int count = int(FFirstReadingFiles.size());
  while (MediaPlayer1->Tag() < count) {
    while (MediaPlayer1->Mode() != mpStopped) {
    }
    const std::string& file = FFirstReadingFiles[MediaPlayer1->Tag()];
    if (FileExists(file)) {
      PlaySequenceFile(file);
      MediaPlayer1->SetNotify(MediaPlayer1->Tag() != count - 1);
    } else {
      MediaPlayer1->SetNotify(true);
    }
    MediaPlayer1->SetTag(MediaPlayer1->Tag() + 1);
  }
  EndPlaySequence();
}

// A file that cannot be opened ends the sequence before its error is shown,
// so the busy cursor does not stay and no late notification retries it.
void TForm1::PlaySequenceFile(const std::string& file) {
  try {
    MediaPlayer1->SetFileName(file);
    MediaPlayer1->Open();
    MediaPlayer1->Play();
  } catch (...) {
    EndPlaySequence();
    throw;
  }
}

void TForm1::EndPlaySequence() {
  PlaybackIdle = true;
  Screen->SetCursor(SavedCursor);
}
