#include "audio/SdlOutput.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "audio/Mixer.h"
#include "audio/StreamNames.h"

namespace vexa {

namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kWantedPeriod = 512;

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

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

SdlOutput::SdlOutput() {
  nameTheStream();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    throw SoundDeviceError(sdlError("the audio system could not start"));
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedPeriod;
  wanted.callback = renderCallback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Opened paused: the callback starts only once the mixer suits the obtained format.
  deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (deviceId_ == 0) {
    const std::string reason = sdlError("the default sound output could not be opened");
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    throw SoundDeviceError(reason);
  }
  rate_ = obtained.freq;
  channels_ = obtained.channels;
}

SdlOutput::~SdlOutput() {
  SDL_CloseAudioDevice(deviceId_);  // waits for the audio thread to end
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

void SdlOutput::renderCallback(void* self, unsigned char* stream, int bytes) {
  Mixer& mixer = *static_cast<SdlOutput*>(self)->mixer_;
  const int frames = bytes / static_cast<int>(sizeof(float)) / mixer.channels();
  mixer.render(reinterpret_cast<float*>(stream), frames);
}

void SdlOutput::start(Mixer& mixer) {
  mixer_ = &mixer;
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
