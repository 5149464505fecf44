// What a steady tone costs the machine while it plays through the session's sound server,
// beside a plain player of the same tone: the CPU the whole process takes per second of sound.
//
//   output_cost [SECONDS]   (default 10 per player)
//
// The plain player is what pacat does: one 8-bit stream with the server's default buffering
// (about two seconds), written from a table. The generator's output is SoundDevice, as the
// program opens it (straight to the server unless SDL_AUDIODRIVER names an SDL driver), playing
// 997 Hz from a 4096-byte loop with its pitch trimmed, as the program plays it. Needs a running
// PulseAudio or PipeWire server; prints the reason and ends with 1 when there is none.
#include <pulse/pulseaudio.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

#include "audio/SoundBuffer.h"
#include "audio/SoundDevice.h"
#include "support/ProcessCpu.h"

namespace {

constexpr int kRate = 48000;
constexpr double kTone = 997.0;
constexpr int kLoopBytes = 4096;

using vexa::bench::processCpuSeconds;

// Milliseconds of CPU per second of wall time while `seconds` pass.
double cpuWhile(int seconds) {
  const double before = processCpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return (processCpuSeconds() - before) * 1000.0 / seconds;
}

std::vector<std::uint8_t> toneBytes(int count, int cycles) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double x = std::sin(2.0 * std::numbers::pi * cycles * i / count);
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * x));
  }
  return bytes;
}

// A bare libpulse player of one second of the tone, looped.
class PlainPlayer {
 public:
  PlainPlayer() : table_(toneBytes(kRate, static_cast<int>(kTone))) {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "plain player");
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
    const pa_sample_spec spec{PA_SAMPLE_U8, kRate, 1};
    stream_ = pa_stream_new(context_, "plain tone", &spec, nullptr);
    pa_stream_set_write_callback(stream_, write, this);
    pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr);
    pa_threaded_mainloop_unlock(loop_);
  }
  ~PlainPlayer() {
    pa_threaded_mainloop_stop(loop_);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
  }

 private:
  static void signal(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  }
  static void write(pa_stream* stream, std::size_t bytes, void* self) {
    auto& player = *static_cast<PlainPlayer*>(self);
    while (bytes > 0) {
      const std::size_t piece = std::min(bytes, player.table_.size() - player.at_);
      pa_stream_write(stream, player.table_.data() + player.at_, piece, nullptr, 0,
                      PA_SEEK_RELATIVE);
      player.at_ = (player.at_ + piece) % player.table_.size();
      bytes -= piece;
    }
  }

  std::vector<std::uint8_t> table_;
  std::size_t at_ = 0;
  pa_threaded_mainloop* loop_;
  pa_context* context_;
  pa_stream* stream_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  double plain = 0.0;
  {
    PlainPlayer player;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    plain = cpuWhile(seconds);
  }
  double generator = 0.0;
  {
    auto device = vexa::SoundDevice::openDefault();
    auto buffer = device->createSoundBuffer(
        vexa::BufferDesc{vexa::BufferDesc::kToneBuffer, kLoopBytes},
        vexa::WaveFormat::pcm8Mono(kRate));
    constexpr int kCycles = static_cast<int>(kTone * kLoopBytes / kRate);  // 85: 996.1 Hz
    const double trim = kTone * kLoopBytes / (kCycles * static_cast<double>(kRate));
    buffer->writeBuffer(toneBytes(kLoopBytes, kCycles), trim);
    buffer->setAmplitude(0.5);
    buffer->play();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    generator = cpuWhile(seconds);
  }
  std::printf("plain player     %6.2f ms of CPU per second\n", plain);
  std::printf("generator output %6.2f ms of CPU per second (%.1f times)\n", generator,
              generator / plain);
  return 0;
}
