#include "audio/PulseOutput.h"

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "audio/Mixer.h"
#include "audio/RealtimeKit.h"
#include "audio/StreamNames.h"

namespace vexa {

namespace {

constexpr pa_sample_spec kSpec{PA_SAMPLE_FLOAT32NE, 48000, 1};
constexpr std::size_t kFrameBytes = sizeof(float) * kSpec.channels;

// The server's own properties for the client or the stream: the names a volume mixer shows.
// PulseAudio's client library lays the environment's PULSE_PROP_* over the client's, so a
// user's choice still wins there.
pa_proplist* clientProperties() {
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, kProgramName);
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, kIconName);
  return properties;
}

pa_proplist* streamProperties() {
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, kStreamName);
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "production");
  return properties;
}

std::uint32_t bytesFor(int milliseconds, const pa_sample_spec& spec) {
  return static_cast<std::uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(milliseconds) * 1000,
                                                     &spec));
}

// The stream's buffer at the latency and request size asked for, in bytes of `spec`; the
// rest is the server's choice.
pa_buffer_attr bufferAttributes(const pa_sample_spec& spec) {
  const auto unset = static_cast<std::uint32_t>(-1);
  pa_buffer_attr attributes{};
  attributes.maxlength = unset;
  attributes.tlength = bytesFor(PulseOutput::kLatencyMs, spec);
  attributes.prebuf = unset;
  attributes.minreq = bytesFor(PulseOutput::kRequestMs, spec);
  attributes.fragsize = unset;
  return attributes;
}

bool gone(pa_context_state_t state) {
  return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool gone(pa_stream_state_t state) {
  return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

}  // namespace

void PulseOutput::checkServerSetting() {
  const char* setting = std::getenv("PULSE_SERVER");
  if (setting == nullptr) return;
  // Entries are separated by blanks; each is tried in turn.
  std::istringstream entries(setting);
  for (std::string entry; entries >> entry;) {
    if (entry.size() > kLongestServerEntry) {
      throw SoundDeviceError("PULSE_SERVER names a sound server " + std::to_string(entry.size()) +
                             " characters long, longer than any server's name");
    }
  }
}

PulseOutput::PulseOutput() {
  loop_ = pa_threaded_mainloop_new();
  if (loop_ == nullptr) throw SoundDeviceError("the PulseAudio client could not start");
  pa_proplist* properties = clientProperties();
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), kProgramName,
                                          properties);
  pa_proplist_free(properties);
  if (context_ == nullptr) {
    close();
    throw SoundDeviceError("the PulseAudio client could not start");
  }
  pa_context_set_state_callback(context_, onContextState, this);
  if (pa_threaded_mainloop_start(loop_) < 0) {
    close();
    throw SoundDeviceError("the PulseAudio client could not start");
  }
  pa_threaded_mainloop_lock(loop_);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    fail("no PulseAudio server answered");
  }
  await("no PulseAudio server answered", [this] {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) return Progress::Ready;
    return gone(state) ? Progress::Failed : Progress::Pending;
  });
  connectStream();
  const pid_t renderThread = renderThread_;
  pa_threaded_mainloop_unlock(loop_);
  // Here rather than on the thread that must keep the stream fed: rtkit's answer is waited for.
  raiseRenderThread(renderThread);
}

PulseOutput::~PulseOutput() { close(); }

int PulseOutput::rate() const { return rate_; }

int PulseOutput::channels() const { return kSpec.channels; }

// With the loop locked. The stream starts corked, asking for nothing, until a mixer feeds it.
void PulseOutput::connectStream() {
  pa_proplist* properties = streamProperties();
  stream_ = pa_stream_new_with_proplist(context_, kStreamName, &kSpec, nullptr, properties);
  pa_proplist_free(properties);
  if (stream_ == nullptr) fail("the PulseAudio stream could not be made");
  pa_stream_set_state_callback(stream_, onStreamState, this);
  pa_stream_set_write_callback(stream_, onWrite, this);
  pa_stream_set_underflow_callback(stream_, onUnderflow, this);
  pa_stream_set_event_callback(stream_, onEvent, this);
  pa_stream_set_suspended_callback(stream_, onSuspended, this);
  const pa_buffer_attr attributes = bufferAttributes(kSpec);
  // The latency asked for is the whole way to the speaker, not only the stream's own buffer;
  // the stream takes the sink's own rate, so that the only resampling is the mixer's.
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_FIX_RATE |
                                                    PA_STREAM_START_CORKED);
  if (pa_stream_connect_playback(stream_, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
    fail("the PulseAudio stream could not start");
  }
  await("the PulseAudio stream could not start", [this] {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return Progress::Ready;
    return gone(state) ? Progress::Failed : Progress::Pending;
  });
  const pa_sample_spec granted = *pa_stream_get_sample_spec(stream_);
  rate_ = static_cast<int>(granted.rate);
  // The buffer was sized in bytes of the rate asked for, before the sink's was known: at
  // another rate the same bytes would hold another length of time.
  if (granted.rate != kSpec.rate) resize(bufferAttributes(granted));
}

// With the loop locked: asks the server for `attributes` and waits for its answer.
void PulseOutput::resize(const pa_buffer_attr& attributes) {
  const std::unique_ptr<pa_operation, void (*)(pa_operation*)> resizing(
      pa_stream_set_buffer_attr(stream_, &attributes, onAnswer, this), pa_operation_unref);
  if (!resizing) fail("the PulseAudio stream could not be sized");
  await("the PulseAudio stream could not be sized", [&resizing] {
    const pa_operation_state_t state = pa_operation_get_state(resizing.get());
    if (state == PA_OPERATION_DONE) return Progress::Ready;
    return state == PA_OPERATION_CANCELLED ? Progress::Failed : Progress::Pending;
  });
}

void PulseOutput::onAnswer(pa_stream*, int, void* self) {
  pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->loop_, 0);
}

void PulseOutput::start(Mixer& mixer) {
  pa_threaded_mainloop_lock(loop_);
  mixer_ = &mixer;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  api->defer_new(api, onFed, this);
  pa_threaded_mainloop_unlock(loop_);
}

// On the client library's thread, once: gives what the server asked for while the stream
// waited for its mixer, then uncorks it, so that it starts with sound to play.
void PulseOutput::onFed(pa_mainloop_api* api, pa_defer_event* event, void* self) {
  api->defer_free(event);
  auto& output = *static_cast<PulseOutput*>(self);
  onWrite(output.stream_, pa_stream_writable_size(output.stream_), self);
  output.applyCork();
}

void PulseOutput::applyCork() {
  const bool cork = resting_ || corkedByServer_.load();
  // The server's answer is not waited for: a stopped server must not hold the window.
  if (pa_operation* corking = pa_stream_cork(stream_, cork ? 1 : 0, nullptr, nullptr)) {
    pa_operation_unref(corking);
  }
}

// On the client library's thread.
void PulseOutput::onEvent(pa_stream*, const char* name, pa_proplist*, void* self) {
  auto& output = *static_cast<PulseOutput*>(self);
  const std::string event = name;
  if (event != PA_STREAM_EVENT_REQUEST_CORK && event != PA_STREAM_EVENT_REQUEST_UNCORK) return;
  output.corkedByServer_.store(event == PA_STREAM_EVENT_REQUEST_CORK);
  if (output.mixer_ != nullptr) output.applyCork();
}

// On the client library's thread.
void PulseOutput::onSuspended(pa_stream* stream, void* self) {
  static_cast<PulseOutput*>(self)->suspended_.store(pa_stream_is_suspended(stream) == 1);
}

bool PulseOutput::restInPlace(bool resting) {
  pa_threaded_mainloop_lock(loop_);
  resting_ = resting;
  if (mixer_ != nullptr) applyCork();
  pa_threaded_mainloop_unlock(loop_);
  return true;
}

void PulseOutput::await(const char* what, const std::function<Progress()>& progress) {
  timedOut_ = false;
  pa_time_event* deadline = pa_context_rttime_new(
      context_, pa_rtclock_now() + static_cast<pa_usec_t>(kDeadlineMs) * 1000, onDeadline, this);
  Progress now = progress();
  while (now == Progress::Pending && !timedOut_) {
    pa_threaded_mainloop_wait(loop_);
    now = progress();
  }
  if (deadline != nullptr) pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
  if (now == Progress::Ready) return;
  if (timedOut_) {
    pa_threaded_mainloop_unlock(loop_);
    close();
    throw SoundServerSilent(std::string(what) + ": the server did not answer within " +
                           std::to_string(kDeadlineMs / 1000) + " s");
  }
  fail(what);
}

void PulseOutput::fail(const char* what) {
  const std::string reason = std::string(what) + ": " + pa_strerror(pa_context_errno(context_));
  pa_threaded_mainloop_unlock(loop_);
  close();
  throw SoundDeviceError(reason);
}

void PulseOutput::onContextState(pa_context* context, void* self) {
  auto& output = *static_cast<PulseOutput*>(self);
  if (gone(pa_context_get_state(context))) output.lost_.store(true);
  pa_threaded_mainloop_signal(output.loop_, 0);
}

// On the client library's thread, which renders the frames: once the stream is ready, the
// opening thread raises that one to real-time scheduling.
void PulseOutput::onStreamState(pa_stream* stream, void* self) {
  auto& output = *static_cast<PulseOutput*>(self);
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_READY) output.renderThread_ = gettid();
  if (gone(state)) output.lost_.store(true);
  pa_threaded_mainloop_signal(output.loop_, 0);
}

void PulseOutput::onDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
  auto& output = *static_cast<PulseOutput*>(self);
  output.timedOut_ = true;
  pa_threaded_mainloop_signal(output.loop_, 0);
}

void PulseOutput::onUnderflow(pa_stream*, void* self) {
  static_cast<PulseOutput*>(self)->underruns_.fetch_add(1, std::memory_order_relaxed);
}

// On the client library's thread, with the loop locked: fills what the server asks for, in as
// many pieces as its memory blocks take. Before a mixer feeds the stream, it waits corked.
void PulseOutput::onWrite(pa_stream* stream, std::size_t bytes, void* self) {
  Mixer* const mixer = static_cast<PulseOutput*>(self)->mixer_;
  if (mixer == nullptr) return;
  while (bytes >= kFrameBytes) {
    void* data = nullptr;
    std::size_t piece = bytes;
    if (pa_stream_begin_write(stream, &data, &piece) < 0 || piece < kFrameBytes) return;
    const std::size_t frames = piece / kFrameBytes;
    mixer->render(static_cast<float*>(data), static_cast<int>(frames));
    if (pa_stream_write(stream, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
      return;
    }
    bytes -= frames * kFrameBytes;
  }
}

void PulseOutput::drain(int deadlineMs) {
  if (stream_ == nullptr || lost_.load()) return;
  pa_threaded_mainloop_lock(loop_);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_operation* drained = pa_stream_drain(stream_, nullptr, nullptr);
  pa_threaded_mainloop_unlock(loop_);
  if (drained == nullptr) return;
  // Polled, so that a server that stops answering holds the close no longer than the deadline.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  for (;;) {
    pa_threaded_mainloop_lock(loop_);
    const bool running = pa_operation_get_state(drained) == PA_OPERATION_RUNNING;
    const bool late = std::chrono::steady_clock::now() >= until;
    if (running && late) pa_operation_cancel(drained);
    if (!running || late) pa_operation_unref(drained);
    pa_threaded_mainloop_unlock(loop_);
    if (!running || late) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void PulseOutput::close() noexcept {
  if (loop_ != nullptr) pa_threaded_mainloop_stop(loop_);
  if (stream_ != nullptr) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_set_event_callback(stream_, nullptr, nullptr);
    pa_stream_set_suspended_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_ != nullptr) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  if (loop_ != nullptr) pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
}

}  // namespace vexa
