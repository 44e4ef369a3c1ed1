/*
 * Plays notices on a worker thread and reads or sets the default sink's volume from the calling
 * thread. play() checks the file, leaves its path in next_ and raises generation_; run() takes the
 * path and playFile() streams it, giving up once interrupted() sees a newer generation or
 * stopping_. Those three members are shared between the threads and guarded by mutex_. Each
 * playback, volume call or sink count opens a PulseConnection of its own and drives it with a
 * deadline, so no connection is shared between threads.
 */
#include "platform/linux/sound/pulse_sound.h"

#include <fcntl.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/linux/files/assets.h"
#include "platform/linux/files/regular_file.h"

namespace kestrix::linux_platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDefaultSink = "@DEFAULT_SINK@";

// One connection to the default server on a main loop of its own, driven
// by the calling thread with deadlines, so that a server that never
// answers cannot hold the caller.
class PulseConnection {
 public:
  PulseConnection() : loop_(pa_mainloop_new()) {
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Kestrix");
  }
  // The context works through the loop's API, so it has to go before the loop is freed.
  ~PulseConnection() {
    if (context_ != nullptr) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    pa_mainloop_free(loop_);
  }
  PulseConnection(const PulseConnection&) = delete;
  PulseConnection& operator=(const PulseConnection&) = delete;

  pa_context* context() const { return context_; }

  // Connects without spawning a server; false when none is ready in time.
  bool connect(Clock::time_point deadline, const std::function<bool()>& cancelled = {}) {
    if (context_ == nullptr) return false;
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    const bool settled = runUntil(
        [this] {
          // Good states include the ones still on the way to READY. The wait therefore ends on
          // READY or on failure, and the state is looked at again afterwards to tell them apart.
          return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) ||
                 pa_context_get_state(context_) == PA_CONTEXT_READY;
        },
        deadline, cancelled);
    return settled && pa_context_get_state(context_) == PA_CONTEXT_READY;
  }

  // Runs the loop until `done` holds; false at the deadline, on cancel or
  // when the connection fails.
  bool runUntil(const std::function<bool()>& done, Clock::time_point deadline,
                const std::function<bool()>& cancelled = {}) {
    // `done` is tested first, so a condition that already holds succeeds even past the deadline.
    // Each poll lasts at most 50 ms, so `cancelled` is asked regularly even when the server sends
    // nothing. The slice also keeps the microsecond count, at most 50000, well inside an int.
    while (!done()) {
      if (cancelled && cancelled()) return false;
      const auto left = deadline - Clock::now();
      if (left <= Clock::duration::zero()) return false;
      const auto slice = std::min<Clock::duration>(left, std::chrono::milliseconds(50));
      const int micros =
          static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(slice).count());
      if (pa_mainloop_prepare(loop_, micros) < 0 || pa_mainloop_poll(loop_) < 0 ||
          pa_mainloop_dispatch(loop_) < 0) {
        return false;
      }
    }
    return true;
  }

  // Waits for an operation; drops it when the deadline comes first.
  bool finish(pa_operation* operation, const bool& done, Clock::time_point deadline) {
    if (operation == nullptr) return false;
    // `done` is a reference to the flag set by the caller's callback, so it is read afresh on
    // every round. An operation also stops running when the connection breaks, without its
    // callback having been called; that is why the result needs `done` as well.
    const bool finished =
        runUntil([&] { return done || pa_operation_get_state(operation) != PA_OPERATION_RUNNING; },
                 deadline);
    // The callback holds a pointer to the caller's local variables; after the cancel it is no
    // longer called with it.
    if (!finished) pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return finished && done;
  }

 private:
  pa_mainloop* loop_;
  pa_context* context_ = nullptr;
};

void report(const char* what) {
  std::fprintf(stderr, "kestrix: sound: %s\n", what);
}

struct SoundFile {
  // Only plain files: a pipe in the path's place would never end.
  explicit SoundFile(const std::string& path) : opened(path, O_RDONLY, Links::Follow) {
    // SF_FALSE leaves the descriptor with `opened`, so sf_close() does not close it. The
    // destructor's body runs before the members are destroyed, so libsndfile is finished with the
    // descriptor by then.
    if (opened.isOpen()) file = sf_open_fd(opened.fd(), SFM_READ, &info, SF_FALSE);
  }
  ~SoundFile() {
    if (file != nullptr) sf_close(file);
  }
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  bool playable() const {
    return file != nullptr && info.frames > 0 && info.channels > 0 &&
           static_cast<unsigned>(info.channels) <= PA_CHANNELS_MAX && info.samplerate > 0 &&
           static_cast<unsigned>(info.samplerate) <= PA_RATE_MAX;
  }

  RegularFile opened;
  SF_INFO info{};
  SNDFILE* file = nullptr;
};

}  // namespace

bool isPlayableSoundFile(const std::string& path) {
  return SoundFile(path).playable();
}

std::uint32_t pulseVolume(std::uint16_t value) {
  const auto norm = static_cast<std::uint64_t>(PA_VOLUME_NORM);
  // Adding half the divisor rounds to the nearest step. With PA_VOLUME_NORM at 65536, 65535 gives
  // 65536 and 32768 gives 32769, which waveVolume() turns back into 32768. The 64-bit `norm` keeps
  // the product from overflowing.
  return static_cast<std::uint32_t>((value * norm + 65535 / 2) / 65535);
}

std::uint16_t waveVolume(std::uint32_t pulse) {
  const auto norm = static_cast<std::uint64_t>(PA_VOLUME_NORM);
  // Louder than 100 % has to be capped: 65537 would come out as 65536 and wrap to 0 in 16 bits.
  if (pulse >= norm) return 65535;
  return static_cast<std::uint16_t>((pulse * 65535ULL + norm / 2) / norm);
}

PulseSound::PulseSound(QString defaultSound) : defaultSound_(std::move(defaultSound)) {}

PulseSound::PulseSound() = default;

PulseSound::~PulseSound() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its wait condition and
    // going to sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

const QString& PulseSound::defaultSound() const {
  // Looked for when first wanted, not at start.
  if (!defaultSound_) defaultSound_ = findAsset(QStringLiteral("sounds/notice.wav"));
  return *defaultSound_;
}

bool PulseSound::play(const std::string& path, bool noDefault) {
  std::string chosen;
  if (isPlayableSoundFile(path)) {
    chosen = path;
  } else if (!noDefault && isPlayableSoundFile(defaultSound().toStdString())) {
    chosen = defaultSound().toStdString();
  } else {
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    // There is one slot, not a queue: a path the worker has not yet taken is replaced by the newer
    // one.
    next_ = std::move(chosen);
    ++generation_;
  }
  // The worker starts with the first sound: a program that plays none has
  // none. Only this thread starts it, so no lock is needed for worker_.
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  wake_.notify_all();
  return true;
}

void PulseSound::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || next_.has_value(); });
    if (stopping_) return;
    const std::string path = std::move(*next_);
    next_.reset();
    // Read under the same lock as the path, so the two belong together. If the first play() makes
    // the generation 1 and a second makes it 2, interrupted(1) turns true, playFile() returns and
    // the loop picks up the second path.
    const unsigned generation = generation_;
    lock.unlock();
    playFile(path, generation);
    lock.lock();
  }
}

bool PulseSound::interrupted(unsigned generation) {
  std::lock_guard lock(mutex_);
  return stopping_ || generation != generation_;
}

void PulseSound::playFile(const std::string& path, unsigned generation) {
  SoundFile sound(path);
  // Checked again because the file may have changed since play() looked at it.
  if (!sound.playable()) return;
  const auto cancelled = [this, generation] { return interrupted(generation); };

  PulseConnection pulse;
  if (!pulse.connect(Clock::now() + std::chrono::seconds(3), cancelled)) {
    // A cancelled connect also returns false, but says nothing about the server.
    if (!cancelled() && !serverMissingTold_) {
      report("no sound server could be reached");
      serverMissingTold_ = true;
    }
    return;
  }
  serverMissingTold_ = false;

  const auto channels = static_cast<std::uint8_t>(sound.info.channels);
  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE,
                              static_cast<std::uint32_t>(sound.info.samplerate), channels};
  pa_channel_map map;
  // Finds a layout for any channel count, also where the default mapping defines none.
  pa_channel_map_init_extend(&map, channels, PA_CHANNEL_MAP_DEFAULT);
  pa_stream* stream = pa_stream_new(pulse.context(), "Kestrix notice", &format, &map);
  if (stream == nullptr) return;
  // A short buffer: writes follow the sound, so a cut-off is heard at once.
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  // For 48000 Hz stereo a frame is 8 bytes, so 150 ms is 7200 frames or 57600 bytes. The fields
  // set to -1 are left to the server.
  buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(150 * PA_USEC_PER_MSEC, &format));
  buffer.prebuf = static_cast<std::uint32_t>(-1);
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  const auto streamState = [stream] { return pa_stream_get_state(stream); };

  // A sound of 96000 frames at 48000 Hz lasts 2 s, which puts the deadline 7 s ahead. It covers
  // connecting, writing and draining together.
  const double seconds = static_cast<double>(sound.info.frames) / sound.info.samplerate;
  // The server must keep up with the sound; a stalled one is left behind.
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000) + 5000);

  if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                 nullptr) == 0 &&
      pulse.runUntil(
          [&] {
            return streamState() != PA_STREAM_CREATING && streamState() != PA_STREAM_UNCONNECTED;
          },
          deadline, cancelled) &&
      streamState() == PA_STREAM_READY) {
    const std::size_t frameBytes = pa_frame_size(&format);
    std::vector<float> samples;
    bool ended = false;
    while (!ended && !cancelled() && streamState() == PA_STREAM_READY) {
      const std::size_t writable = pa_stream_writable_size(stream);
      if (writable < frameBytes) {
        if (!pulse.runUntil(
                [&] {
                  return pa_stream_writable_size(stream) >= frameBytes ||
                         streamState() != PA_STREAM_READY;
                },
                deadline, cancelled)) {
          break;
        }
        continue;
      }
      // Only whole frames are read. The vector is sized in samples: 100 stereo frames need 200
      // floats.
      const auto frames = static_cast<sf_count_t>(writable / frameBytes);
      samples.resize(static_cast<std::size_t>(frames) * channels);
      const sf_count_t read = sf_readf_float(sound.file, samples.data(), frames);
      if (read <= 0) {
        ended = true;
        break;
      }
      // With no free callback given, the library copies the data, so `samples` can be reused in
      // the next round.
      pa_stream_write(stream, samples.data(), static_cast<std::size_t>(read) * frameBytes, nullptr,
                      0, PA_SEEK_RELATIVE);
    }
    // Only a sound read to its end is drained. After an interruption the stream is disconnected at
    // once, and what is still buffered is not waited for.
    if (ended) {
      bool drained = false;
      pa_operation* drain = pa_stream_drain(
          stream, [](pa_stream*, int, void* flag) { *static_cast<bool*>(flag) = true; }, &drained);
      if (drain != nullptr) {
        pulse.runUntil([&] { return drained || streamState() != PA_STREAM_READY; }, deadline,
                       cancelled);
        pa_operation_unref(drain);
      }
    }
  }
  pa_stream_disconnect(stream);
  pa_stream_unref(stream);
}

int PulseSound::waveOutDeviceCount() {
  const auto deadline = Clock::now() + kServerTimeout;
  PulseConnection pulse;
  if (!pulse.connect(deadline)) return 0;
  struct Count {
    int sinks = 0;
    bool done = false;
  } count;
  pa_operation* listing = pa_context_get_sink_info_list(
      pulse.context(),
      [](pa_context*, const pa_sink_info* sink, int last, void* data) {
        auto* c = static_cast<Count*>(data);
        // `last` is 0 for each sink, positive after the final one and negative on an error. Both
        // of the latter end the wait, so a failed listing counts 0 sinks.
        if (last != 0) {
          c->done = true;
        } else if (sink != nullptr) {
          ++c->sinks;
        }
      },
      &count);
  return pulse.finish(listing, count.done, deadline) ? count.sinks : 0;
}

namespace {

// The default sink's channel map and volume.
struct SinkVolume {
  pa_channel_map map{};
  pa_cvolume volume{};
};

std::optional<SinkVolume> defaultSinkVolume(PulseConnection& pulse, Clock::time_point deadline) {
  struct Sink {
    SinkVolume found;
    bool seen = false;
    bool done = false;
  } sink;
  pa_operation* lookup = pa_context_get_sink_info_by_name(
      pulse.context(), kDefaultSink,
      [](pa_context*, const pa_sink_info* info, int last, void* data) {
        auto* s = static_cast<Sink*>(data);
        if (last != 0) {
          s->done = true;
        } else if (info != nullptr) {
          // Copied, because `info` is valid only during the callback.
          s->found = {info->channel_map, info->volume};
          s->seen = true;
        }
      },
      &sink);
  if (!pulse.finish(lookup, sink.done, deadline) || !sink.seen) return std::nullopt;
  return sink.found;
}

}  // namespace

void PulseSound::setWaveOutVolume(std::uint16_t left, std::uint16_t right) {
  const auto deadline = Clock::now() + kServerTimeout;
  PulseConnection pulse;
  if (!pulse.connect(deadline)) return;
  const std::optional<SinkVolume> sink = defaultSinkVolume(pulse, deadline);
  if (!sink) return;

  // Left and right as a stereo volume, spread onto the sink's channels:
  // left-side channels get the left value, centre ones the mean.
  pa_channel_map stereo;
  pa_channel_map_init_stereo(&stereo);
  pa_cvolume volume;
  pa_cvolume_init(&volume);
  volume.channels = 2;
  volume.values[0] = pulseVolume(left);
  volume.values[1] = pulseVolume(right);
  // Remapped in place, so that `volume` ends up with as many channels as the sink has.
  pa_cvolume_remap(&volume, &stereo, &sink->map);

  bool done = false;
  pa_operation* change = pa_context_set_sink_volume_by_name(
      pulse.context(), kDefaultSink, &volume,
      [](pa_context*, int, void* flag) { *static_cast<bool*>(flag) = true; }, &done);
  // The loop has to run here for the request to go out before `pulse` is destroyed. The outcome is
  // not passed on.
  pulse.finish(change, done, deadline);
}

std::optional<platform::Volume> PulseSound::waveOutVolume() {
  const auto deadline = Clock::now() + kServerTimeout;
  PulseConnection pulse;
  if (!pulse.connect(deadline)) return std::nullopt;
  std::optional<SinkVolume> sink = defaultSinkVolume(pulse, deadline);
  if (!sink) return std::nullopt;
  // The sink's channels seen as left and right, as they were spread.
  pa_channel_map stereo;
  pa_channel_map_init_stereo(&stereo);
  // Afterwards the volume has exactly two channels, so values[1] is valid for a mono sink too.
  pa_cvolume_remap(&sink->volume, &sink->map, &stereo);
  return platform::Volume{waveVolume(sink->volume.values[0]), waveVolume(sink->volume.values[1])};
}

}  // namespace kestrix::linux_platform
