#include "audio/AlsaMessages.h"

#include <dlfcn.h>

namespace vexa {

namespace {

// snd_lib_error_handler_t: where ALSA's library sends each error message.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/,
                       int /*error*/, const char* /*format*/, ...) {}

}  // namespace

void quietAlsaMessages() {
  static const bool quiet = [] {
    // The same library SDL loads, held open for good: the handler must stay set while SDL
    // loads and unloads its own reference with every open and close.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return false;
    const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set != nullptr && set(&ignoreAlsaMessage) == 0;
  }();
  static_cast<void>(quiet);
}

}  // namespace vexa
