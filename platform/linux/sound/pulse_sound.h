#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// Sound through PulseAudio (or a server that speaks its protocol, such as
// PipeWire's). Files are decoded with libsndfile and played on a worker
// thread; a new sound cuts off the one still playing. No server is ever
// spawned, and no call on the user-interface thread waits for a server
// longer than a moment.
class PulseSound : public platform::Sound {
 public:
  // `defaultSound`: the program's own notice, played for unplayable paths.
  explicit PulseSound(QString defaultSound);
  PulseSound();  // the notice shipped with the program, found when first wanted
  ~PulseSound() override;
  PulseSound(const PulseSound&) = delete;
  PulseSound& operator=(const PulseSound&) = delete;

  // True when a sound was handed to the worker: `path` when it is a sound
  // file libsndfile can decode, else the default sound unless `noDefault`.
  bool play(const std::string& path, bool noDefault) override;
  // The sinks of the default server; 0 when it cannot be reached.
  int waveOutDeviceCount() override;
  // The default sink's volume, left and right (0-65535 onto 0-100 %).
  void setWaveOutVolume(std::uint16_t left, std::uint16_t right) override;
  // The default sink's volume seen as left and right; above 100 % reads as 65535.
  std::optional<platform::Volume> waveOutVolume() override;

  const QString& defaultSound() const;
  // How long a call from the user-interface thread may wait for the server.
  static constexpr std::chrono::milliseconds kServerTimeout{1500};

 private:
  void run();
  void playFile(const std::string& path, unsigned generation);
  bool interrupted(unsigned generation);

  mutable std::optional<QString> defaultSound_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> next_;
  unsigned generation_ = 0;
  bool stopping_ = false;
  // The worker's own: a missing sound server is told once, not at every click.
  bool serverMissingTold_ = false;
  std::thread worker_;  // started by the first play()
};

// Whether libsndfile can decode `path` into something PulseAudio can play.
bool isPlayableSoundFile(const std::string& path);

// 0-65535 onto PulseAudio's 0 to PA_VOLUME_NORM.
std::uint32_t pulseVolume(std::uint16_t value);
// PulseAudio's volume onto 0-65535, the reverse of pulseVolume.
std::uint16_t waveVolume(std::uint32_t pulse);

}  // namespace kestrix::linux_platform
