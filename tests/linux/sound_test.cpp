/*
 * Checks PulseSound and its helpers: which files count as playable, how 16-bit volumes turn into
 * PulseAudio's, and what happens on a real server, a missing one and a silent one. Tones are
 * written into a TempHome with libsndfile, played through PulseSound, and then looked for from
 * outside through pactl. Playback goes on in the background, so checks on streams poll with
 * waitUntil instead of looking once. Tests that need a private PulseServer are skipped where it
 * does not run; the others do without it.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

#include "platform/linux/sound/pulse_sound.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::isPlayableSoundFile;
using linux_platform::PulseSound;

// A quiet tone of `seconds`, written with libsndfile.
QString writeTone(const QString& path, double seconds,
                  int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  // The length in samples is seconds times 8000, so 0.1 gives 800 and 0 gives a file with a header
  // and no audio. An empty path comes back if the file cannot be created.
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = format;
  SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
  if (file == nullptr) return {};
  std::vector<float> samples(static_cast<std::size_t>(seconds * info.samplerate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.1F * static_cast<float>(
                            std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 8000));
  }
  // This call counts frames, not single values; the two are equal here only because the tone has
  // one channel.
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return path;
}

// The server's numbers of the streams Kestrix plays.
std::vector<int> kestrixStreams(PulseServer& server) {
  // Walks pactl's text from top to bottom. A "Sink Input #" heading comes before the properties of
  // its stream, so the number last seen belongs to the application name found below it. The
  // heading is 12 characters long, hence mid(12): "Sink Input #7" gives 7.
  std::vector<int> streams;
  int current = -1;
  for (const QString& line : server.pactl({"list", "sink-inputs"}).split(u'\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QStringLiteral("Sink Input #"))) current = trimmed.mid(12).toInt();
    if (trimmed == QStringLiteral("application.name = \"Kestrix\"")) streams.push_back(current);
  }
  return streams;
}

int countKestrixStreams(PulseServer& server) {
  return static_cast<int>(kestrixStreams(server).size());
}

TEST(DefaultNoticeSound, ShipsSmallAndShort) {
  PulseSound sound;
  ASSERT_FALSE(sound.defaultSound().isEmpty()) << "notice.wav was not found";
  EXPECT_TRUE(isPlayableSoundFile(sound.defaultSound().toStdString()));
  EXPECT_LT(QFileInfo(sound.defaultSound()).size(), 100 * 1024);
  SF_INFO info{};
  SNDFILE* file = sf_open(sound.defaultSound().toLocal8Bit().constData(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  sf_close(file);
  // A frame holds one sample for every channel, so this is the playing time for mono and stereo
  // alike.
  const double seconds = static_cast<double>(info.frames) / info.samplerate;
  EXPECT_GT(seconds, 0.2);
  EXPECT_LT(seconds, 2.0);
}

TEST(PlayableSoundFiles, AreThoseLibsndfileDecodes) {
  TempHome home;
  QFile garbage(home.file("garbage.wav"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // Begins with the RIFF mark of a real wave file, so a check of the first four bytes or of the
  // extension would wrongly accept it.
  garbage.write("RIFF this is not really a wave file at all");
  garbage.close();
  const struct {
    QString path;
    bool playable;
  } cases[] = {
      {writeTone(home.file("tone.wav"), 0.1), true},
      {writeTone(home.file("tone.flac"), 0.1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16), true},
      {writeTone(home.file("silence.wav"), 0), false},
      {home.file("garbage.wav"), false},
      {home.file("missing.wav"), false},
      {home.path(), false},
      {QString(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPlayableSoundFile(c.path.toStdString()), c.playable) << c.path.toStdString();
  }
}

TEST(PulseVolume, MapsTheFullRangeOntoNormal) {
  // The scale is value * 65536 / 65535, rounded to nearest. 32768 gives 32768.50001 and so 32769,
  // while 16383 gives 16383.25 and stays 16383. The way back must return the very value that went
  // in.
  const struct {
    std::uint16_t value;
    std::uint32_t pulse;
  } cases[] = {{0, 0}, {65535, 65536}, {16383, 16383}, {32768, 32769}, {49151, 49152}, {1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(linux_platform::pulseVolume(c.value), c.pulse) << c.value;
    EXPECT_EQ(linux_platform::waveVolume(c.pulse), c.value) << c.pulse;
  }
  // A level raised above normal on the desktop reads as the most there is.
  EXPECT_EQ(linux_platform::waveVolume(2 * 65536), 65535);
}

TEST(PulseSoundWithoutServer, CountsNoDevicesAndChangesNothing) {
  TempHome home;
  // A server on the side, which nothing here may reach: PULSE_SERVER names a
  // socket nobody listens on.
  PulseServer aside(home);
  // Set after the server is constructed and before PulseSound is, so that this address is the one
  // in force when the sound looks for a server.
  home.setEnv("PULSE_SERVER", "unix:" + home.file("no-sound-server"));
  const auto volumeBefore = aside.running() ? aside.sinkVolume() : std::map<QString, long>{};
  PulseSound sound;
  EXPECT_EQ(sound.waveOutDeviceCount(), 0);
  EXPECT_EQ(sound.waveOutVolume(), std::nullopt);
  sound.setWaveOutVolume(0, 0);
  if (aside.running()) {
    // Without this, two empty readings would compare equal and prove nothing.
    EXPECT_FALSE(volumeBefore.empty());
    EXPECT_EQ(aside.sinkVolume(), volumeBefore);
  }
  // The file is fine; that no server plays it is the worker's business.
  EXPECT_TRUE(sound.play(writeTone(home.file("tone.wav"), 0.2).toStdString(), true));
  EXPECT_FALSE(sound.play(home.stdFile("missing.wav"), true));
}

TEST(PulseSoundWithoutServer, GivesUpOnAServerThatNeverAnswers) {
  TempHome home;
  const QString path = home.file("silent.socket");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, because strcpy also writes the terminating zero into sun_path.
  ASSERT_LT(path.toLocal8Bit().size(), static_cast<qsizetype>(sizeof address.sun_path));
  std::strcpy(address.sun_path, path.toLocal8Bit().constData());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The kernel lets clients connect while they wait in the backlog. A client is therefore not
  // refused, as with a missing socket, but left waiting for a reply.
  ASSERT_EQ(::listen(listener, 8), 0);  // never accepted, never answered
  home.setEnv("PULSE_SERVER", "unix:" + path);
  // Each call gives up after kServerTimeout, and the end of the sound
  // stops the worker's attempt: well within ten times that in all.
  const auto began = std::chrono::steady_clock::now();
  {
    // The inner block makes the destructor run before the clock is read, so the time it takes to
    // stop the worker counts too.
    PulseSound sound;
    EXPECT_EQ(sound.waveOutDeviceCount(), 0);
    sound.setWaveOutVolume(65535, 65535);
    EXPECT_TRUE(sound.play("", false));  // the default sound, to nobody
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, 10 * PulseSound::kServerTimeout);
  ::close(listener);
}

class PulseSoundTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so the tests of this fixture can use the
  // server without asking again.
  void SetUp() override {
    if (!server.running())
      GTEST_SKIP() << "no private PulseAudio server: " << server.failure().toStdString();
  }
  // Must stay above the server, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the directory outlives the server.
  TempHome home;
  PulseServer server{home};
};

TEST_F(PulseSoundTest, CountsTheSinks) {
  PulseSound sound;
  EXPECT_EQ(sound.waveOutDeviceCount(), 1);
  // pactl prints the new module's index on success, so empty output means that the second sink was
  // not loaded. The same PulseSound must then notice the change.
  ASSERT_FALSE(server.pactl({"load-module", "module-null-sink", "sink_name=second"}).isEmpty());
  EXPECT_EQ(sound.waveOutDeviceCount(), 2);
}

TEST_F(PulseSoundTest, SetsTheDefaultSinksVolumePerChannel) {
  PulseSound sound;
  const struct {
    std::uint16_t left, right;
    long frontLeft, frontRight;
  } cases[] = {
      {0, 0, 0, 0},
      {65535, 65535, 65536, 65536},
      {16383, 16383, 16383, 16383},  // a quarter
      {65535, 0, 65536, 0},
      {16384, 49151, 16384, 49152},
  };
  for (const auto& c : cases) {
    sound.setWaveOutVolume(c.left, c.right);
    const auto volume = server.sinkVolume();
    EXPECT_EQ(volume.at("front-left"), c.frontLeft) << c.left << "/" << c.right;
    EXPECT_EQ(volume.at("front-right"), c.frontRight) << c.left << "/" << c.right;
    // Read back as it was set: the level the mute window keeps.
    EXPECT_EQ(sound.waveOutVolume(), (platform::Volume{c.left, c.right}))
        << c.left << "/" << c.right;
  }
}

// One channel cannot hold two levels. 65535 and 0 become 65536 and 0, whose mean is 32768. Read
// back, that is 32767.5, rounded up to 32768 and reported for both sides.
TEST(PulseSoundMono, GetsTheMeanOfLeftAndRight) {
  TempHome home;
  PulseServer server(home, 1);
  if (!server.running())
    GTEST_SKIP() << "no private PulseAudio server: " << server.failure().toStdString();
  PulseSound sound;
  sound.setWaveOutVolume(65535, 0);
  EXPECT_EQ(server.sinkVolume().at("mono"), 32768);
  EXPECT_EQ(sound.waveOutVolume(), (platform::Volume{32768, 32768}));
}

TEST_F(PulseSoundTest, PlaysInTheBackground) {
  PulseSound sound;
  // Four seconds leave time to see the stream on the server before the tone ends by itself.
  const QString tone = writeTone(home.file("tone.wav"), 4);
  EXPECT_TRUE(sound.play(tone.toStdString(), true));
  ASSERT_TRUE(waitUntil([&] { return countKestrixStreams(server) == 1; }));
  const int first = kestrixStreams(server).front();
  // A new sound takes the place of the one playing: one stream, a new one.
  EXPECT_TRUE(sound.play(tone.toStdString(), true));
  EXPECT_TRUE(waitUntil([&] {
    // Both conditions use one snapshot, since the streams may change between two calls to pactl.
    const std::vector<int> streams = kestrixStreams(server);
    return streams.size() == 1 && streams.front() != first;
  }));
}

TEST_F(PulseSoundTest, PlaysTheDefaultForWhatCannotBePlayed) {
  PulseSound sound(writeTone(home.file("default.wav"), 4));
  // The refused cases come last, so the single stream looked for below stems from the accepted
  // calls before them, each replacing the one before.
  const struct {
    std::string path;
    bool noDefault;
    bool played;
  } cases[] = {
      {"", false, true},
      {home.stdFile("missing.wav"), false, true},
      {home.stdFile(""), false, true},
      {"", true, false},
      {home.stdFile("missing.wav"), true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sound.play(c.path, c.noDefault), c.played) << c.path << " " << c.noDefault;
  }
  EXPECT_TRUE(waitUntil([&] { return countKestrixStreams(server) == 1; }));
}

TEST_F(PulseSoundTest, StopsPlayingWhenDestroyed) {
  {
    PulseSound sound;
    // Thirty seconds, so that a stream gone soon after the block points to the destructor and not
    // to the end of the tone.
    ASSERT_TRUE(sound.play(writeTone(home.file("long.wav"), 30).toStdString(), true));
    ASSERT_TRUE(waitUntil([&] { return countKestrixStreams(server) == 1; }));
  }
  EXPECT_TRUE(waitUntil([&] { return countKestrixStreams(server) == 0; }));
}

}  // namespace
}  // namespace kestrix::linux_test
