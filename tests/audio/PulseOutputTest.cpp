// The output that speaks to the session's sound server directly, against a private PulseAudio
// server (with_sound_server.sh) or PipeWire's Pulse service (with_pipewire_server.sh): the tone
// the server receives, the latency it drives its sink at for the tone, and an output that stays
// in hand when the server stops answering or ends.
#include "audio/PulseOutput.h"

#include <gtest/gtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <future>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "SoundServerUnderTest.h"
#include "StderrCapture.h"
#include "ThreadSignals.h"
#include "audio/RealtimePriority.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundDevice.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

using test::soundServer;

// What a sink of the server plays (the default one unless named), read from its monitor at
// `rate`.
std::vector<float> recordServer(int frames, std::uint32_t rate = 48000,
                                const char* monitor = "@DEFAULT_MONITOR@") {
  const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, rate, 1};
  int error = 0;
  pa_simple* recorder = pa_simple_new(nullptr, "recorder", PA_STREAM_RECORD, monitor,
                                      "monitor", &spec, nullptr, nullptr, &error);
  if (recorder == nullptr) {
    ADD_FAILURE() << "cannot record the server: " << pa_strerror(error);
    return {};
  }
  std::vector<float> recorded(static_cast<std::size_t>(frames));
  if (pa_simple_read(recorder, recorded.data(), recorded.size() * sizeof(float), &error) < 0) {
    ADD_FAILURE() << "recording failed: " << pa_strerror(error);
  }
  pa_simple_free(recorder);
  return recorded;
}

// Whether a capture holds a dropout: a run of exact zeros (a sink the server was late to
// render), or a cycle far longer than the others (a gap the server filled with something other
// than zeros, as PipeWire may). On this busy machine either comes from the server: the tone
// itself never rests on zero nor skips a cycle.
bool hasDropout(std::span<const float> heard, std::uint32_t rate) {
  constexpr int kLongestQuiet = 32;
  int quiet = 0;
  for (const float sample : heard) {
    quiet = sample == 0.0f ? quiet + 1 : 0;
    if (quiet >= kLongestQuiet) return true;
  }
  std::vector<double> lengths;
  for (const test::Cycle& cycle : test::cycles(heard, rate)) lengths.push_back(cycle.end - cycle.start);
  if (lengths.size() < 3) return false;
  std::vector<double> sorted = lengths;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const double typical = sorted[sorted.size() / 2];
  return std::any_of(lengths.begin(), lengths.end(),
                     [typical](double length) { return length > 1.5 * typical; });
}

// What a sink plays, as recordServer, taken again (up to three times in all) while the capture
// has a dropout: for tests of pitch and level, which dropouts would hide; the benchmarks and
// the underrun count judge dropouts.
std::vector<float> recordSteady(int frames, std::uint32_t rate = 48000,
                                const char* monitor = "@DEFAULT_MONITOR@") {
  std::vector<float> heard = recordServer(frames, rate, monitor);
  for (int again = 0; again < 2 && hasDropout(heard, rate); ++again) {
    heard = recordServer(frames, rate, monitor);
  }
  return heard;
}

bool onPipeWire() {
  const char* kind = std::getenv("VEXA_TEST_SOUND_SERVER_KIND");
  return kind != nullptr && std::string(kind) == "pipewire";
}

// What a command prints on its standard output.
std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
    ::pclose(pipe);
  }
  return text;
}

// The latency, in milliseconds, that the server drives the sink named `sink` at while the
// program's stream plays, as `pactl` shows it: PulseAudio's configured latency of the sink, or
// the quantum PipeWire runs the stream's node at (its node.latency, frames over rate); -1 when
// not shown.
double drivenLatencyMs(const std::string& sink = "test") {
  std::smatch found;
  if (onPipeWire()) {
    const std::string inputs = output("pactl list sink-inputs");
    static const std::regex latency(R"re(node\.latency = "(\d+)/(\d+)")re");
    if (!std::regex_search(inputs, found, latency)) return -1.0;
    return 1000.0 * std::stod(found[1]) / std::stod(found[2]);
  }
  const std::string sinks = output("pactl list sinks");
  const std::regex configured("Name: " + sink + R"(\n[^]*?configured (\d+) usec)");
  if (!std::regex_search(sinks, found, configured)) return -1.0;
  return std::stod(found[1]) / 1000.0;
}

// The program's stream as the server lists it: its index (a new stream, a new index) and
// whether it is corked; index -1 when there is none.
struct ListedStream {
  int index = -1;
  bool corked = false;
};

ListedStream listedStream() {
  const std::string inputs = output("pactl list sink-inputs");
  static const std::regex stream(R"(Sink Input #(\d+)[^]*?Corked: (yes|no))");
  std::smatch found;
  if (!std::regex_search(inputs, found, stream)) return {};
  return {std::stoi(found[1]), found[2] == "yes"};
}

// Waits a generous while for the server to list the stream so.
bool listedSoon(const std::function<bool(const ListedStream&)>& so) {
  for (int i = 0; i < 50; ++i) {
    if (so(listedStream())) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// A 1000 Hz tone at half scale, playing through the device.
std::unique_ptr<SoundBuffer> playTone(SoundDevice& device) {
  auto buffer = device.createSoundBuffer(BufferDesc{BufferDesc::kToneBuffer, 16368},
                                         WaveFormat::pcm8Mono(48000));
  EXPECT_EQ(buffer->writeBuffer(test::sineBytes(16368, 341, 0.5)), AudioResult::Ok);
  buffer->play();
  return buffer;
}

class PulseOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (soundServer() == 0) GTEST_SKIP() << "no private sound server (run with_sound_server.sh)";
  }
  // Whatever a test did to the server, the next one finds it answering.
  void TearDown() override {
    if (soundServer() != 0) kill(soundServer(), SIGCONT);
  }
};

TEST_F(PulseOutputTest, TheServerReceivesTheTone) {
  auto device = SoundDevice::openDefault();
  EXPECT_EQ(device->outputId(), 0u) << "the output went through SDL, not straight to the server";
  auto buffer = playTone(*device);
  std::this_thread::sleep_for(300ms);
  const std::vector<float> heard = recordSteady(48000);
  const std::uint64_t underruns = device->outputUnderruns();
  buffer.reset();

  ASSERT_FALSE(heard.empty());
  const std::span<const float> steady(heard.data() + 4800, heard.size() - 4800);
  EXPECT_NEAR(test::measureFrequency(steady, 48000), 1000.0, 0.05)
      << underruns << " underruns";
  EXPECT_NEAR(test::peak(steady), 0.5, 0.01);
  EXPECT_FALSE(device->outputLost());
}

// Opens the default output with SDL_AUDIODRIVER naming `driver`, or naming nothing for "".
std::unique_ptr<SoundDevice> openNaming(const char* driver) {
  if (*driver != '\0') ::setenv("SDL_AUDIODRIVER", driver, 1);
  auto device = SoundDevice::openDefault();
  ::unsetenv("SDL_AUDIODRIVER");
  return device;
}

// A user who names SDL's PulseAudio driver asks for the sound server: the program speaks to it
// itself, as with nothing named, rather than through SDL's driver, which costs the server and
// the program nearly twice as much for the same tone.
TEST_F(PulseOutputTest, ANamedPulseAudioDriverIsTheServerItself) {
  for (const char* driver : {"pulseaudio", "pulse,alsa"}) {
    SCOPED_TRACE(driver);
    auto device = openNaming(driver);
    EXPECT_EQ(device->outputId(), 0u) << "the output went through SDL";
    auto buffer = playTone(*device);
    EXPECT_TRUE(listedSoon([](const ListedStream& s) { return s.index >= 0 && !s.corked; }))
        << output("pactl list sink-inputs");
  }
}

// The server holds a share of the latency in the sink and wakes up for it: asked too little
// there, it drives the sink at its floor, half a millisecond, thousands of wake-ups a second.
TEST_F(PulseOutputTest, TheSinkIsDrivenAtTheLatencyAskedFor) {
  auto device = SoundDevice::openDefault();
  auto buffer = playTone(*device);
  std::this_thread::sleep_for(500ms);
  const double latency = drivenLatencyMs();
  buffer.reset();

  EXPECT_NEAR(latency, PulseOutput::kSinkLatencyMs, 1.0)
      << output("pactl list sinks; pactl list sink-inputs");
}

// The threads of this process that run at real-time priority (rtkit grants round-robin).
int realtimeThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const int policy = sched_getscheduler(std::stoi(task.path().filename().string()));
    const int kind = policy & ~SCHED_RESET_ON_FORK;
    if (kind == SCHED_FIFO || kind == SCHED_RR) ++count;
  }
  return count;
}

// Whether the system grants this user real-time priority directly.
bool grantedDirectly() {
  bool granted = false;
  std::thread([&] { granted = raiseToRealtime(gettid()); }).join();
  return granted;
}

// The outputs whose render thread must run at real-time priority: the server straight (no
// driver named), and SDL's ALSA driver, which plays to the server through ALSA's PulseAudio
// plugin (AUDIODEV, set by the server's script) as a desktop's ALSA does while a server runs:
// there SDL's audio thread renders the tone instead of the client library's.
constexpr const char* kRenderingOutputs[] = {"", "alsa"};

// Opens the output through SDL's driver `driver`, or straight to the server for "", plays the
// tone and counts the threads at real-time priority meanwhile.
int realtimeThreadsPlaying(const char* driver) {
  auto device = openNaming(driver);
  auto buffer = playTone(*device);
  std::this_thread::sleep_for(200ms);
  return realtimeThreads();
}

// The thread that renders the tone is raised to real-time scheduling, so a busy desktop does
// not starve it; where the system grants none it runs on as it is.
TEST_F(PulseOutputTest, TheRenderThreadRunsAtRealtimePriority) {
  if (!grantedDirectly()) GTEST_SKIP() << "this user is granted no real-time priority";
  for (const char* driver : kRenderingOutputs) {
    SCOPED_TRACE(*driver == '\0' ? "straight to the server" : driver);
    ASSERT_EQ(realtimeThreads(), 0);
    EXPECT_EQ(realtimeThreadsPlaying(driver), 1);
  }
}

// A desktop user is granted no real-time priority directly; the desktop's rtkit raises the
// render thread instead, once the process has bounded its real-time CPU time as rtkit demands.
// Runs under with_realtime_kit.sh (the real rtkit on a private system bus).
TEST_F(PulseOutputTest, TheRenderThreadIsRaisedThroughRealtimeKitWhereNoneIsGranted) {
  if (std::getenv("VEXA_TEST_REALTIME_KIT") == nullptr) GTEST_SKIP() << "no private rtkit";
  ASSERT_FALSE(grantedDirectly()) << "this process may still set real-time priority itself";
  for (const char* driver : kRenderingOutputs) {
    SCOPED_TRACE(*driver == '\0' ? "straight to the server" : driver);
    ASSERT_EQ(realtimeThreads(), 0);
    EXPECT_EQ(realtimeThreadsPlaying(driver), 1);
  }
  rlimit bound{};
  ASSERT_EQ(getrlimit(RLIMIT_RTTIME, &bound), 0);
  EXPECT_NE(bound.rlim_max, RLIM_INFINITY) << "real-time CPU time unbounded";
}

// Only the program's own threads take its stop signals: every thread the sound library starts
// blocks them, whichever thread it was started for.
TEST_F(PulseOutputTest, NoSoundThreadTakesTheStopSignals) {
  const std::set<int> threadsBefore = test::threadIds();
  auto device = SoundDevice::openDefault();
  auto buffer = playTone(*device);
  std::this_thread::sleep_for(200ms);
  // A thread an earlier case's output left to end may have ended meanwhile: new ones count.
  const std::set<int> threadsNow = test::threadIds();
  EXPECT_TRUE(std::any_of(threadsNow.begin(), threadsNow.end(),
                          [&](int thread) { return threadsBefore.count(thread) == 0; }))
      << "the sound library runs a thread of its own";
  EXPECT_TRUE(test::newThreadsTakingStopSignals(threadsBefore).empty());
}

// OFF rests the output by corking its stream and ON uncorks the same stream: nothing is
// reconnected, so nothing can fail, and the tone comes back.
TEST_F(PulseOutputTest, OffCorksAndOnUncorksTheSameStream) {
  auto device = SoundDevice::openDefault();
  auto buffer = playTone(*device);
  ASSERT_TRUE(listedSoon([](const ListedStream& s) { return s.index >= 0 && !s.corked; }));
  const int stream = listedStream().index;

  buffer->stop();
  for (int i = 0; i < 100 && !device->resting(); ++i) {
    std::this_thread::sleep_for(20ms);
    device->restIfQuiet();
  }
  ASSERT_TRUE(device->resting());
  EXPECT_TRUE(listedSoon([&](const ListedStream& s) { return s.index == stream && s.corked; }))
      << output("pactl list sink-inputs");
  EXPECT_FALSE(device->outputLost()) << "resting is not lost";

  buffer->play();
  EXPECT_FALSE(device->resting());
  EXPECT_TRUE(listedSoon([&](const ListedStream& s) { return s.index == stream && !s.corked; }))
      << output("pactl list sink-inputs");
  std::this_thread::sleep_for(300ms);
  const std::vector<float> heard = recordServer(24000);
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(test::measureFrequency(std::span<const float>(heard).subspan(4800), 48000), 1000.0,
              0.1)
      << device->outputUnderruns() << " underruns";
  EXPECT_EQ(listedStream().index, stream) << "the same stream throughout";
}

// A sink at 44100 Hz gets a stream at 44100 Hz: the server resamples nothing, the mixer's own
// interpolation is the only one, the tone stays on pitch and level, and the latency asked for
// holds at that rate.
TEST_F(PulseOutputTest, TheStreamTakesTheSinksOwnRate) {
  const std::string sink = output("pactl load-module module-null-sink sink_name=cd rate=44100 "
                                  "format=float32le channels=1 channel_map=mono");
  ASSERT_FALSE(sink.empty());
  ASSERT_EQ(std::system("pactl set-default-sink cd"), 0);
  // PipeWire runs its whole graph at one rate, 48000 Hz unless told otherwise. PulseAudio would
  // rather switch an idle sink to a new stream's rate than resample: a recorder on the sink's
  // monitor keeps it running at 44100 Hz.
  if (onPipeWire()) {
    ASSERT_EQ(std::system("pw-metadata -n settings 0 clock.force-rate 44100 >/dev/null"), 0);
  }
  const std::string listening = output("parec -d cd.monitor --rate=44100 --channels=1 "
                                       "--format=float32le >/dev/null 2>&1 & echo $!");
  std::this_thread::sleep_for(200ms);
  auto device = SoundDevice::openDefault();
  EXPECT_EQ(device->outputRate(), 44100);
  auto buffer = playTone(*device);
  std::this_thread::sleep_for(300ms);
  const std::vector<float> heard = recordSteady(3 * 44100, 44100, "cd.monitor");
  const std::string inputs = output("pactl list sink-inputs");
  const double latency = drivenLatencyMs("cd");
  buffer.reset();
  device.reset();
  EXPECT_EQ(std::system(("kill " + listening).c_str()), 0);
  EXPECT_EQ(std::system(("pactl set-default-sink test && pactl unload-module " + sink).c_str()), 0);
  if (onPipeWire()) {
    EXPECT_EQ(std::system("pw-metadata -n settings 0 clock.force-rate 0 >/dev/null"), 0);
  }

  EXPECT_NE(inputs.find("Sample Specification: float32le 1ch 44100Hz"), std::string::npos)
      << inputs;
  // The buffer is sized in time at the rate the stream got: 48000/s worth of bytes would hold
  // 9 % more at 44100/s.
  EXPECT_NEAR(latency, PulseOutput::kSinkLatencyMs, 0.5) << inputs;
  ASSERT_EQ(heard.size(), 3u * 44100);
  const std::span<const float> steady = std::span<const float>(heard).subspan(44100 / 2);
  EXPECT_NEAR(test::measurePitch(steady, 44100, 1000.0), 1000.0, 1000.0 * 1e-6);
  for (std::size_t at = 0; at + 4410 <= steady.size(); at += 4410) {
    EXPECT_NEAR(test::amplitudeAt(steady.subspan(at, 4410), 44100, 1000.0), 0.5, 0.005)
        << "at " << at << " of the steady tone";
  }
}

// A sink suspended by hand holds the stream: the output is held, not lost nor hung, and takes
// sound again when the sink resumes. (PipeWire's Pulse service keeps a sink that plays running,
// so there the output is simply not lost.)
TEST_F(PulseOutputTest, ASuspendedSinkHoldsTheOutputUntilItResumes) {
  auto device = SoundDevice::openDefault();
  auto buffer = playTone(*device);
  std::this_thread::sleep_for(200ms);
  ASSERT_FALSE(device->outputHeld());
  ASSERT_EQ(std::system("pactl suspend-sink test 1"), 0);
  bool held = false;
  for (int i = 0; i < 100 && !held; ++i) {
    std::this_thread::sleep_for(50ms);
    held = device->outputHeld();
  }
  EXPECT_TRUE(held || onPipeWire());
  EXPECT_FALSE(device->outputLost());

  ASSERT_EQ(std::system("pactl suspend-sink test 0"), 0);
  for (int i = 0; i < 100 && held; ++i) {
    std::this_thread::sleep_for(50ms);
    held = device->outputHeld();
  }
  EXPECT_FALSE(held);
  const std::uint64_t asked = device->mixer().framesAsked();
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(device->mixer().framesAsked(), asked) << "the tone goes on";
}

// A stopped server answers nothing: opening gives up at its deadline with a reason, and an open
// output closes without waiting for the server (the program can always end).
TEST_F(PulseOutputTest, AStoppedServerHoldsNothingUp) {
  auto device = SoundDevice::openDefault();
  auto buffer = playTone(*device);
  ASSERT_EQ(kill(soundServer(), SIGSTOP), 0);

  try {
    PulseOutput unanswered;
    ADD_FAILURE() << "connected to a stopped server";
  } catch (const SoundDeviceError& e) {
    EXPECT_NE(std::string(e.what()).find("did not answer"), std::string::npos) << e.what();
  }
  auto closing = std::async(std::launch::async, [&] {
    buffer.reset();
    device.reset();
  });
  // Far beyond any close that does not wait for the server; one that does never returns while
  // the server stays stopped.
  EXPECT_EQ(closing.wait_for(20s), std::future_status::ready) << "closing waited for the server";
  kill(soundServer(), SIGCONT);
}

// A server that ends loses the output; the output then waits for that server, trying again
// at every look of the window's watch, and none of those tries writes to standard error (no
// other output's library probing for a sound card meanwhile).
TEST_F(PulseOutputTest, AServerThatEndsIsALostOutputWaitedForQuietly) {
  auto device = SoundDevice::openDefault();
  auto buffer = playTone(*device);
  ASSERT_FALSE(device->outputLost());
  ASSERT_EQ(kill(soundServer(), SIGKILL), 0);
  bool lost = false;
  for (int i = 0; i < 200 && !lost; ++i) {
    std::this_thread::sleep_for(50ms);
    lost = device->outputLost();
  }
  EXPECT_TRUE(lost);

  test::StderrCapture written;
  for (int look = 0; look < 4; ++look) {
    device->reopen();
    while (device->opening()) {
      std::this_thread::sleep_for(20ms);
      try {
        device->finishOpening();
      } catch (const SoundDeviceError&) {
      }
    }
    EXPECT_TRUE(device->outputLost()) << "an output opened with no server to take it";
    std::this_thread::sleep_for(500ms);
  }
  EXPECT_EQ(written.text(), "");
}

}  // namespace
}  // namespace vexa
