#include "audio/SdlOutput.h"

#include <SDL.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "audio/Mixer.h"
#include "audio/OutputOrder.h"
#include "audio/RealtimeKit.h"
#include "audio/StreamNames.h"
#include "common/StopSignalsBlocked.h"

namespace vexa {

namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kWantedPeriod = 512;

// Whether SDL's audio thread plays to a device, where it should render at real-time priority:
// not for the file and null drivers, whose thread renders as fast as it may and must not take a
// core from the rest of the system.
bool playsToADevice() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver != nullptr && !playsIntoNothing(driver);
}

// The rate to ask for: the default device's own where the driver tells it, else kWantedRate.
int rateToAsk() {
  SDL_AudioSpec own{};
  if (SDL_GetDefaultAudioInfo(nullptr, &own, 0) == 0 && own.freq > 0) return own.freq;
  return kWantedRate;
}

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The threads of this process, by kernel id.
std::set<pid_t> processThreads() {
  std::set<pid_t> threads;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    threads.insert(static_cast<pid_t>(std::stol(task.path().filename().string())));
  }
  return threads;
}

// SDL's audio thread for a device just opened: the thread that came since `before` and named
// itself "SDLAudio..." (it does so once it runs, which may be just after the opening has
// returned). 0 when none has within a tenth of a second.
pid_t sdlAudioThread(const std::set<pid_t>& before) {
  for (int look = 0; look < 50; ++look) {
    for (const pid_t thread : processThreads()) {
      if (before.count(thread) != 0) continue;
      std::ifstream comm("/proc/self/task/" + std::to_string(thread) + "/comm");
      std::string name;
      if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0) return thread;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return 0;
}

// Raises SDL's audio thread to real-time scheduling, so that a busy desktop does not starve
// it. SDL's own "time critical" priority for that thread is a nice value on Linux, which leaves
// its scheduling policy as it is.
void raiseAudioThread(const std::set<pid_t>& before) {
  const pid_t thread = sdlAudioThread(before);
  if (thread != 0) raiseRenderThread(thread);
}

// SDL reads its hints when its driver connects to a sound server (its PipeWire driver names
// the stream by them), so they are given before the audio subsystem starts. Both are ordinary
// hints: a user's SDL_AUDIO_DEVICE_* variable still wins. SDL 2 has no hint for an icon;
// PulseAudio's client library (in ALSA's PulseAudio plugin, where ALSA plays to the server)
// adds the environment's PULSE_PROP_<property> variables to its client's properties. Only the
// first call writes the environment, before SDL's threads exist; a value already there, the
// user's or an earlier call's, is kept.
void nameTheStream() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kProgramName);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
  setenv("PULSE_PROP_application.icon_name", kIconName, 0);
}

}  // namespace

SdlOutput::SdlOutput(const std::string& drivers) {
  nameTheStream();
  // Above the user's SDL_AUDIODRIVER, which the list was made from.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    throw SoundDeviceError(sdlError("the audio system could not start"));
  }
  SDL_AudioSpec wanted{};
  wanted.freq = rateToAsk();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedPeriod;
  wanted.callback = renderCallback;
  wanted.userdata = feed_.get();
  SDL_AudioSpec obtained{};
  const std::set<pid_t> threadsBefore = processThreads();
  // Opened paused: the callback starts only once the mixer suits the obtained format.
  deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (deviceId_ == 0) {
    const std::string reason = sdlError("the default sound output could not be opened");
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    throw SoundDeviceError(reason);
  }
  if (playsToADevice()) raiseAudioThread(threadsBefore);
  rate_ = obtained.freq;
  channels_ = obtained.channels;
  periodFrames_ = obtained.samples;
}

void SdlOutput::drain(int deadlineMs) {
  const int heldMs = 2 * periodFrames_ * 1000 / std::max(rate_, 1) + 1;
  SDL_Delay(static_cast<Uint32>(std::min(deadlineMs, heldMs)));
}

SdlOutput::~SdlOutput() {
  // SDL's lock of the device is held around every callback: once it is taken here, no call
  // into the mixer runs or will run.
  SDL_LockAudioDevice(deviceId_);
  feed_->mixer = nullptr;
  SDL_UnlockAudioDevice(deviceId_);
  // A device left to close later still counts as open: its subsystems stay up for it.
  if (closeWithinDeadline()) SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

bool SdlOutput::closeWithinDeadline() {
  struct Closing {
    std::mutex mutex;
    std::condition_variable ended;
    bool closed = false;
  };
  auto closing = std::make_shared<Closing>();
  const StopSignalsBlocked forTheCloser;
  // The thread keeps the callback's feed alive for as long as the device may call back.
  std::thread closer([closing, feed = feed_, id = deviceId_] {
    SDL_CloseAudioDevice(id);  // waits for the device's audio thread to end
    const std::lock_guard lock(closing->mutex);
    closing->closed = true;
    closing->ended.notify_one();
  });
  std::unique_lock lock(closing->mutex);
  const bool closed = closing->ended.wait_for(lock, std::chrono::milliseconds(kCloseDeadlineMs),
                                              [&] { return closing->closed; });
  lock.unlock();
  if (closed) {
    closer.join();
  } else {
    closer.detach();
  }
  return closed;
}

void SdlOutput::renderCallback(void* feed, unsigned char* stream, int bytes) {
  Mixer* mixer = static_cast<Feed*>(feed)->mixer;
  if (mixer == nullptr) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  const int frames = bytes / static_cast<int>(sizeof(float)) / mixer->channels();
  mixer->render(reinterpret_cast<float*>(stream), frames);
}

void SdlOutput::start(Mixer& mixer) {
  SDL_LockAudioDevice(deviceId_);
  feed_->mixer = &mixer;
  SDL_UnlockAudioDevice(deviceId_);
  SDL_PauseAudioDevice(deviceId_, 0);
}

bool SdlOutput::lost() {
  SDL_Event events[8];
  bool lost = false;
  int count = 0;
  while ((count = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED,
                                 SDL_AUDIODEVICEREMOVED)) > 0) {
    for (int i = 0; i < count; ++i) {
      lost = lost || (events[i].adevice.iscapture == 0 && events[i].adevice.which == deviceId_);
    }
  }
  SDL_FlushEvent(SDL_AUDIODEVICEADDED);
  return lost || SDL_GetAudioDeviceStatus(deviceId_) == SDL_AUDIO_STOPPED;
}

}  // namespace vexa
