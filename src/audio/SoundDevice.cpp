#include "audio/SoundDevice.h"

#include <SDL.h>

#include <cstdlib>

#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {

namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kWantedPeriod = 512;

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// What a volume mixer shows for the stream: the program's name, what it plays and the icon of
// its desktop entry, instead of the binary's name and SDL's generic "Audio Stream".
constexpr const char* kProgramName = "Vexa Generator";
constexpr const char* kStreamName = "Test tone";
constexpr const char* kIconName = "io.github.vexa.Generator";  // Icon= of the desktop entry

// SDL reads its hints when it connects to the sound server, so they are given before the audio
// subsystem starts. Both are ordinary hints: a user's SDL_AUDIO_DEVICE_* variable still wins.
// SDL 2 has no hint for an icon; PulseAudio's client library (which SDL uses, against
// PulseAudio or PipeWire's Pulse server) adds the environment's PULSE_PROP_<property>
// variables to the stream's properties. Only the first call writes the environment, before
// SDL's threads exist; a value already there, the user's or an earlier call's, is kept.
void nameTheStream() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kProgramName);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
  setenv("PULSE_PROP_application.icon_name", kIconName, 0);
}

}  // namespace

void SoundDevice::renderCallback(void* self, unsigned char* stream, int bytes) {
  Mixer& mixer = *static_cast<SoundDevice*>(self)->mixer_;
  const int frames = bytes / static_cast<int>(sizeof(float)) / mixer.channels();
  mixer.render(reinterpret_cast<float*>(stream), frames);
}

SoundDevice::SoundDevice(Key) {}

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
  nameTheStream();
  // The events subsystem carries the news of a lost output.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    throw SoundDeviceError(sdlError("the audio system could not start"));
  }
  auto device = std::make_unique<SoundDevice>(Key{});
  device->openOutput();  // on failure the device's destructor shuts the subsystems down again
  return device;
}

void SoundDevice::openOutput() {
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedPeriod;
  wanted.callback = renderCallback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Opened paused: the callback starts only once the mixer suits the obtained format.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
      nullptr, 0, &wanted, &obtained,
      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (id == 0) throw SoundDeviceError(sdlError("the default sound output could not be opened"));
  deviceId_ = id;
  if (mixer_) {
    mixer_->setOutputFormat(obtained.freq, obtained.channels);
  } else {
    mixer_ = std::make_unique<Mixer>(obtained.freq, obtained.channels);
    mixer_->setWakeUp([this] { wake(); });
  }
  SDL_PauseAudioDevice(id, 0);
}

bool SoundDevice::outputLost() {
  if (offline_ || resting_) return false;
  if (deviceId_ == 0) return true;  // a reopen failed: still without an output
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

void SoundDevice::restIfQuiet() {
  if (offline_ || deviceId_ == 0 || !mixer_->quiet()) return;
  SDL_CloseAudioDevice(deviceId_);  // waits for the audio thread to end
  deviceId_ = 0;
  resting_ = true;
}

void SoundDevice::wake() {
  if (!resting_) return;
  resting_ = false;
  try {
    openOutput();
  } catch (const SoundDeviceError&) {
    // No output now: deviceId_ stays 0, so outputLost() reports it and the watch reopens it.
  }
}

void SoundDevice::reopen() {
  if (deviceId_ != 0) SDL_CloseAudioDevice(deviceId_);  // waits for the audio thread to end
  deviceId_ = 0;
  openOutput();
}

std::unique_ptr<SoundDevice> SoundDevice::openOffline(int outputRate, int channels) {
  auto device = std::make_unique<SoundDevice>(Key{});
  device->offline_ = true;
  device->mixer_ = std::make_unique<Mixer>(outputRate, channels);
  return device;
}

SoundDevice::~SoundDevice() {
  if (offline_) return;
  if (deviceId_ != 0) SDL_CloseAudioDevice(deviceId_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

std::unique_ptr<SoundBuffer> SoundDevice::createSoundBuffer(const BufferDesc& desc,
                                                            const WaveFormat& format) {
  return std::make_unique<SoundBuffer>(*mixer_, desc, format);
}

int SoundDevice::outputRate() const { return mixer_->deviceRate(); }

}  // namespace vexa
