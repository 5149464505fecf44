#pragma once
// A sound output straight on the session's PulseAudio server, or PipeWire's Pulse server: one
// float32 mono stream at the rate of the server's sink (the server only mixes it into the
// sink's channels), with a deliberately chosen latency. Talking to the server directly costs a
// fraction of the CPU that SDL 2's PulseAudio driver takes for the same stream, so the program
// never plays through that driver (OutputOrder). The stream is named for the server as
// SdlOutput's is; the user's PULSE_PROP_* variables still win. Threads as in AudioOutput; the
// mixer is called from the client library's own thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sys/types.h>

#include "audio/AudioOutput.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_mainloop_api;
struct pa_time_event;
struct pa_defer_event;
struct pa_proplist;
struct pa_buffer_attr;
struct timeval;

namespace vexa {

class PulseOutput final : public AudioOutput {
 public:
  // How much is held ahead of the speaker, the whole way, and the smallest piece the stream
  // asks for at a time: a change is heard within kLatencyMs, and the stream wakes the program
  // at most once every kRequestMs. Each wake-up costs far more than the frames it renders (on
  // a virtual machine about 0.1 ms of system calls), so these set most of what a steady tone
  // costs. PulseAudio drives the sink at what is left beyond two requests, halved
  // (kSinkLatencyMs); with nothing left it drives the sink at its floor (half a millisecond),
  // waking the server thousands of times a second. The sink takes a whole sink latency at a
  // time, so what a late thread may lose before the sink runs dry is one request: the larger
  // the request, the busier a desktop may be.
  static constexpr int kLatencyMs = 60;
  static constexpr int kRequestMs = 15;
  static constexpr int kSinkLatencyMs = (kLatencyMs - 2 * kRequestMs) / 2;
  static_assert(kSinkLatencyMs >= kRequestMs, "the sink must hold at least one request");
  // Connecting and starting each give up after this long (a stopped server answers nothing).
  static constexpr int kDeadlineMs = 2000;

  // The longest server entry PULSE_SERVER may hold: far beyond any host name (253
  // characters) or socket path (107), well below what makes the client library abort.
  static constexpr std::size_t kLongestServerEntry = 4096;
  // Throws SoundDeviceError when PULSE_SERVER holds an entry longer than kLongestServerEntry,
  // which the client library would end the program over. Any thread.
  static void checkServerSetting();

  // Connects to the session's server without starting one and makes the stream, at the rate
  // of the server's sink, corked until start(). Blocks until the server answers: for an
  // opening thread. Throws SoundDeviceError when none answers, SoundServerSilent when one takes
  // the connection but does not answer by the deadline.
  PulseOutput();
  // Stops the client library's thread first (it never waits for the server), so the mixer is
  // not called once this returns, then closes the stream and the connection.
  ~PulseOutput() override;

  int rate() const override;
  int channels() const override;
  // Feeds the stream from `mixer` and uncorks it (on the client library's thread, soon after);
  // waits for no answer from the server.
  void start(Mixer& mixer) override;
  bool lost() override { return lost_.load(); }
  // Stops asking the mixer for frames and waits for the server to play out the stream.
  void drain(int deadlineMs) override;
  // Corks the stream to rest and uncorks it to wake: the server stops asking for frames, and
  // the connection stays.
  bool restInPlace(bool resting) override;
  // A cork the server asks for (a more important stream plays) is honoured until it asks to
  // uncork; a suspended sink holds the stream until it resumes.
  bool held() const override { return corkedByServer_.load() || suspended_.load(); }
  std::uint64_t underruns() const override { return underruns_.load(std::memory_order_relaxed); }

 private:
  static void onContextState(pa_context* context, void* self);
  static void onStreamState(pa_stream* stream, void* self);
  static void onUnderflow(pa_stream* stream, void* self);
  static void onEvent(pa_stream* stream, const char* name, pa_proplist* properties, void* self);
  static void onSuspended(pa_stream* stream, void* self);
  // With the loop locked: corks the stream while it rests or the server asks, else uncorks.
  void applyCork();
  static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
  static void onFed(pa_mainloop_api* api, pa_defer_event* event, void* self);
  static void onDeadline(pa_mainloop_api* api, pa_time_event* event, const timeval* when,
                         void* self);
  // Where a connection or stream stands while it starts.
  enum class Progress { Pending, Ready, Failed };
  // With the loop locked: waits until `progress` is no longer pending or the deadline passes.
  // Throws SoundDeviceError naming `what` and the server's reason unless it is ready.
  void await(const char* what, const std::function<Progress()>& progress);
  // Throws SoundDeviceError: what failed and the server's reason.
  [[noreturn]] void fail(const char* what);
  void connectStream();
  // With the loop locked: asks the server for `attributes` and waits for its answer, as await.
  void resize(const pa_buffer_attr& attributes);
  // Wakes the thread that waits for an answer.
  static void onAnswer(pa_stream* stream, int success, void* self);
  void close() noexcept;

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  int rate_ = 0;            // the stream's, fixed once it is ready
  pid_t renderThread_ = 0;  // the client library's thread, once the stream is ready
  Mixer* mixer_ = nullptr;  // under the loop's lock; none: the stream waits corked
  bool timedOut_ = false;   // under the loop's lock
  std::atomic<bool> lost_{false};
  std::atomic<std::uint64_t> underruns_{0};
  bool resting_ = false;  // under the loop's lock
  std::atomic<bool> corkedByServer_{false};
  std::atomic<bool> suspended_{false};
};

}  // namespace vexa
