// What a steady tone costs while it plays through the session's sound server, beside a player
// that asks for the same latency the way `pacat --latency-msec` does: the CPU the player's
// process takes, the CPU the server takes for it, and how often the stream ran dry. The two
// take turns, so that whatever else loads the machine weighs on both alike.
//
//   output_cost [SECONDS] [ROUNDS]   (default 10 s per player, 3 rounds)
//
// The server's CPU is read from /proc when VEXA_TEST_SOUND_SERVER_PID names its process (as
// tests/audio/with_sound_server.sh and with_pipewire_server.sh do). The reference player writes
// float32 mono at 48000/s from a table, with the server's own request size and
// PA_STREAM_ADJUST_LATENCY. The generator's output is SoundDevice, as the program opens it,
// playing 997 Hz from a 4096-byte loop with its pitch trimmed, as the program plays it. Needs a
// running PulseAudio or PipeWire server; prints the reason and ends with 1 when there is none.
#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/PulseOutput.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundDevice.h"
#include "support/ProcessCpu.h"

namespace {

constexpr int kRate = 48000;
constexpr double kTone = 997.0;
constexpr int kLoopBytes = 4096;

using vexa::bench::processCpuSeconds;

// CPU seconds a process has used (user and system), from /proc; 0 where it cannot be read.
double serverCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which may hold blanks, start past its closing bracket:
  // state is the 3rd field, utime the 14th and stime the 15th.
  const auto end = text.rfind(')');
  if (end == std::string::npos) return 0.0;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  double ticks = 0.0;
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t serverPid() {
  const char* pid = std::getenv("VEXA_TEST_SOUND_SERVER_PID");
  return pid ? static_cast<pid_t>(std::atoi(pid)) : 0;
}

struct Cost {
  double ownMsPerS = 0.0;
  double serverMsPerS = 0.0;
  std::uint64_t underruns = 0;
};

// The CPU taken while `seconds` pass, per second of wall time.
Cost costWhile(int seconds) {
  const double own = processCpuSeconds();
  const double server = serverCpuSeconds(serverPid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return {(processCpuSeconds() - own) * 1000.0 / seconds,
          (serverCpuSeconds(serverPid()) - server) * 1000.0 / seconds, 0};
}

std::vector<float> toneTable() {
  std::vector<float> table(kRate);
  for (int i = 0; i < kRate; ++i) {
    table[static_cast<std::size_t>(i)] =
        static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * kTone * i / kRate));
  }
  return table;
}

std::vector<std::uint8_t> toneBytes(int count, int cycles) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double x = std::sin(2.0 * std::numbers::pi * cycles * i / count);
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * x));
  }
  return bytes;
}

// A bare libpulse player of one second of the tone, looped, at the generator's latency.
class ReferencePlayer {
 public:
  ReferencePlayer() : table_(toneTable()) {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "reference player");
    pa_context_set_state_callback(context_, signal, loop_);
    pa_threaded_mainloop_start(loop_);
    pa_threaded_mainloop_lock(loop_);
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    while (pa_context_get_state(context_) != PA_CONTEXT_READY) {
      if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
        std::fprintf(stderr, "output_cost: no PulseAudio server: %s\n",
                     pa_strerror(pa_context_errno(context_)));
        std::exit(1);
      }
      pa_threaded_mainloop_wait(loop_);
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, kRate, 1};
    stream_ = pa_stream_new(context_, "reference tone", &spec, nullptr);
    pa_stream_set_write_callback(stream_, write, this);
    pa_stream_set_underflow_callback(stream_, underflow, this);
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr attributes{
        unset,
        static_cast<std::uint32_t>(
            pa_usec_to_bytes(vexa::PulseOutput::kLatencyMs * PA_USEC_PER_MSEC, &spec)),
        unset, unset, unset};
    pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                               nullptr);
    pa_threaded_mainloop_unlock(loop_);
  }
  ~ReferencePlayer() {
    pa_threaded_mainloop_stop(loop_);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
  }
  std::uint64_t underruns() const { return underruns_.load(); }

 private:
  static void signal(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  }
  static void underflow(pa_stream*, void* self) { ++static_cast<ReferencePlayer*>(self)->underruns_; }
  static void write(pa_stream* stream, std::size_t bytes, void* self) {
    auto& player = *static_cast<ReferencePlayer*>(self);
    const std::size_t frames = bytes / sizeof(float);
    for (std::size_t done = 0; done < frames;) {
      const std::size_t piece = std::min(frames - done, player.table_.size() - player.at_);
      pa_stream_write(stream, player.table_.data() + player.at_, piece * sizeof(float), nullptr,
                      0, PA_SEEK_RELATIVE);
      player.at_ = (player.at_ + piece) % player.table_.size();
      done += piece;
    }
  }

  std::vector<float> table_;
  std::size_t at_ = 0;
  std::atomic<std::uint64_t> underruns_{0};
  pa_threaded_mainloop* loop_;
  pa_context* context_;
  pa_stream* stream_ = nullptr;
};

Cost reference(int seconds) {
  ReferencePlayer player;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::uint64_t before = player.underruns();
  Cost cost = costWhile(seconds);
  cost.underruns = player.underruns() - before;
  return cost;
}

Cost generator(int seconds) {
  auto device = vexa::SoundDevice::openDefault();
  auto buffer = device->createSoundBuffer(vexa::BufferDesc{vexa::BufferDesc::kToneBuffer, kLoopBytes},
                                          vexa::WaveFormat::pcm8Mono(kRate));
  constexpr int kCycles = static_cast<int>(kTone * kLoopBytes / kRate);  // 85: 996.1 Hz
  const double trim = kTone * kLoopBytes / (kCycles * static_cast<double>(kRate));
  buffer->writeBuffer(toneBytes(kLoopBytes, kCycles), trim);
  buffer->setAmplitude(0.5);
  buffer->play();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::uint64_t before = device->outputUnderruns();
  Cost cost = costWhile(seconds);
  cost.underruns = device->outputUnderruns() - before;
  return cost;
}

void print(const char* who, const Cost& cost) {
  std::printf("%-10s own %6.2f ms/s   server %6.2f ms/s   underruns %llu\n", who, cost.ownMsPerS,
              cost.serverMsPerS, static_cast<unsigned long long>(cost.underruns));
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  if (serverPid() == 0) std::printf("(VEXA_TEST_SOUND_SERVER_PID unset: no server CPU)\n");
  for (int round = 0; round < rounds; ++round) {
    print("reference", reference(seconds));
    print("generator", generator(seconds));
    std::fflush(stdout);
  }
  return 0;
}
