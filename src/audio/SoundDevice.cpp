#include "audio/SoundDevice.h"

#include <SDL.h>

#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {

namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kWantedPeriod = 512;

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

void SoundDevice::renderCallback(void* self, unsigned char* stream, int bytes) {
  Mixer& mixer = *static_cast<SoundDevice*>(self)->mixer_;
  const int frames = bytes / static_cast<int>(sizeof(float)) / mixer.channels();
  mixer.render(reinterpret_cast<float*>(stream), frames);
}

SoundDevice::SoundDevice(Key) {}

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw SoundDeviceError(sdlError("the audio system could not start"));
  }
  auto device = std::make_unique<SoundDevice>(Key{});
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedPeriod;
  wanted.callback = renderCallback;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // Opened paused: the callback starts only after the mixer for the obtained rate exists.
  device->deviceId_ = SDL_OpenAudioDevice(
      nullptr, 0, &wanted, &obtained,
      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device->deviceId_ == 0) {
    const std::string reason = sdlError("the default sound output could not be opened");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw SoundDeviceError(reason);
  }
  device->mixer_ = std::make_unique<Mixer>(obtained.freq, obtained.channels);
  SDL_PauseAudioDevice(device->deviceId_, 0);
  return device;
}

std::unique_ptr<SoundDevice> SoundDevice::openOffline(int outputRate, int channels) {
  auto device = std::make_unique<SoundDevice>(Key{});
  device->mixer_ = std::make_unique<Mixer>(outputRate, channels);
  return device;
}

SoundDevice::~SoundDevice() {
  if (deviceId_ == 0) return;  // offline, or never opened
  SDL_CloseAudioDevice(deviceId_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundBuffer> SoundDevice::createSoundBuffer(const BufferDesc& desc,
                                                            const WaveFormat& format) {
  return std::make_unique<SoundBuffer>(*mixer_, desc, format);
}

int SoundDevice::outputRate() const { return mixer_->deviceRate(); }

}  // namespace vexa
