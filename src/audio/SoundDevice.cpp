#include "audio/SoundDevice.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "audio/AlsaMessages.h"
#include "audio/Mixer.h"
#include "audio/OutputOpener.h"
#include "audio/OutputOrder.h"
#include "audio/PulseOutput.h"
#include "audio/SdlOutput.h"
#include "audio/SoundBuffer.h"

namespace vexa {

namespace {

// The outputs the user's SDL_AUDIODRIVER asks for, in order (OutputOrder), unless the output is
// waiting for its sound server; an output that fails every way reports every reason. A server
// that is there but silent is not passed over for SDL, whose drivers would wait for it without
// end; nor is a server setting the client library cannot take, which the ALSA library's
// PulseAudio plugin would hand it all the same. An output opened `again` (after a loss, or to
// wake from rest) keeps the libraries SDL tries quiet: its tries repeat every few seconds.
std::unique_ptr<AudioOutput> openSystemOutput(bool serverOnly, bool again) {
  PulseOutput::checkServerSetting();
  if (serverOnly) return std::make_unique<PulseOutput>();
  const char* named = std::getenv("SDL_AUDIODRIVER");
  std::string reasons;
  for (const OutputTry& output : outputOrder(named ? named : "", sdlAudioDrivers())) {
    try {
      if (output.server) return std::make_unique<PulseOutput>();
      if (again) quietAlsaMessages();
      return std::make_unique<SdlOutput>(output.sdlDrivers);
    } catch (const SoundServerSilent&) {
      throw;
    } catch (const SoundDeviceError& e) {
      reasons += (reasons.empty() ? "" : "; ") + std::string(e.what());
    }
  }
  throw SoundDeviceError(reasons);
}

}  // namespace

SoundDevice::SoundDevice(Key) {}

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
  auto device = std::make_unique<SoundDevice>(Key{});
  device->startOpening();
  device->opening_->wait();
  device->finishOpening();
  return device;
}

void SoundDevice::startOpening() {
  if (opening_) return;
  // A device with a mixer has had an output before.
  opening_ = std::make_unique<OutputOpener>(
      [serverOnly = serverOnly_, again = mixer_ != nullptr] {
        return openSystemOutput(serverOnly, again);
      },
      opened_);
}

void SoundDevice::finishOpening() {
  if (!opening_ || !opening_->finished()) return;
  const std::unique_ptr<OutputOpener> ended = std::move(opening_);
  std::unique_ptr<AudioOutput> output;
  try {
    output = ended->take();
  } catch (const SoundDeviceError&) {
    lost_ = true;
    throw;
  }
  if (mixer_) {
    mixer_->setOutputFormat(output->rate(), output->channels());
  } else {
    mixer_ = std::make_unique<Mixer>(output->rate(), output->channels());
    mixer_->setWakeUp([this] { wake(); });
  }
  output->start(*mixer_);
  serverOnly_ = output->sdlId() == 0;
  output_ = std::move(output);
  lost_ = false;
}

bool SoundDevice::outputLost() {
  if (offline_ || resting_) return false;
  if (output_ != nullptr) return output_->lost();
  return lost_ || !opening_;
}

void SoundDevice::restIfQuiet() {
  if (offline_ || resting_ || output_ == nullptr || !mixer_->quiet()) return;
  if (!output_->restInPlace(true)) output_.reset();
  resting_ = true;
}

void SoundDevice::wake() {
  if (!resting_) return;
  resting_ = false;
  if (output_ != nullptr) {
    output_->restInPlace(false);
  } else {
    startOpening();
  }
}

void SoundDevice::reopen() {
  output_.reset();
  lost_ = true;
  startOpening();
}

std::unique_ptr<SoundDevice> SoundDevice::openOffline(int outputRate, int channels) {
  auto device = std::make_unique<SoundDevice>(Key{});
  device->offline_ = true;
  device->mixer_ = std::make_unique<Mixer>(outputRate, channels);
  return device;
}

SoundDevice::~SoundDevice() {
  if (!outputOpen() || output_->lost()) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReleaseMs);
  while (!mixer_->quiet() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  output_->drain(kDrainMs);
}

std::unique_ptr<SoundBuffer> SoundDevice::createSoundBuffer(const BufferDesc& desc,
                                                            const WaveFormat& format) {
  return std::make_unique<SoundBuffer>(*mixer_, desc, format);
}

int SoundDevice::outputRate() const { return mixer_->deviceRate(); }

}  // namespace vexa
