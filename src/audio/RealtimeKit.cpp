/*
 * Gives one thread real-time scheduling, directly where raiseToRealtime succeeds and otherwise by
 * asking rtkit over the system D-Bus. The rtkit path reads the service's two limits, bounds this
 * process's real-time CPU time to match, and only then sends the request. A failed step ends the
 * attempt with false rather than an exception. The caller blocks through up to three round trips,
 * each limited by kRealtimeKitWaitMs.
 */
#include "audio/RealtimeKit.h"

#include <dbus/dbus.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "audio/RealtimePriority.h"

namespace vexa {

namespace {

constexpr const char* kService = "org.freedesktop.RealtimeKit1";
constexpr const char* kObject = "/org/freedesktop/RealtimeKit1";

// A private connection must be closed before its last reference is dropped; unref alone is not
// enough.
struct CloseConnection {
  void operator()(DBusConnection* connection) const {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;
struct UnrefMessage {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

// Sends `call` and waits for its answer; none for an error, or after kRealtimeKitWaitMs.
Message ask(DBusConnection* bus, DBusMessage* call) {
  DBusError error;
  dbus_error_init(&error);
  // The call stays the caller's to release. An error reply comes back as null with `error` filled,
  // so null is the only failure sign passed on.
  Message reply(dbus_connection_send_with_reply_and_block(bus, call, kRealtimeKitWaitMs, &error));
  dbus_error_free(&error);
  return reply;
}

// One of rtkit's integer properties.
std::optional<std::int64_t> property(DBusConnection* bus, const char* name) {
  const Message call(dbus_message_new_method_call(kService, kObject,
                                                  "org.freedesktop.DBus.Properties", "Get"));
  // libdbus takes the address of each argument, which for a string means the address of a pointer.
  const char* interface = kService;
  if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &interface,
                                         DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID)) {
    return std::nullopt;
  }
  const Message reply = ask(bus, call.get());
  DBusMessageIter answer;
  if (!reply || !dbus_message_iter_init(reply.get(), &answer) ||
      dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_VARIANT) {
    return std::nullopt;
  }
  DBusMessageIter value;
  // Get wraps the property in a variant, so the number is read through a second iterator inside
  // it.
  dbus_message_iter_recurse(&answer, &value);
  switch (dbus_message_iter_get_arg_type(&value)) {
    case DBUS_TYPE_INT32: {
      dbus_int32_t number = 0;
      dbus_message_iter_get_basic(&value, &number);
      return number;
    }
    case DBUS_TYPE_INT64: {
      dbus_int64_t number = 0;
      dbus_message_iter_get_basic(&value, &number);
      return number;
    }
    default:
      return std::nullopt;
  }
}

// Bounds the real-time CPU time of this process's threads to `microseconds` at most, as rtkit
// demands; a tighter bound already set stays.
bool boundRealtimeTime(std::int64_t microseconds) {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
  // An unprivileged process cannot raise its hard limit, so the lower value wins: with 200000
  // asked for, an unlimited hard limit becomes 200000, while one of 100000 stays.
  const rlim_t bound = std::min<rlim_t>(limit.rlim_max, static_cast<rlim_t>(microseconds));
  if (limit.rlim_cur == bound && limit.rlim_max == bound) return true;
  const rlimit bounded{bound, bound};
  return setrlimit(RLIMIT_RTTIME, &bounded) == 0;
}

}  // namespace

bool raiseThroughRealtimeKit(pid_t thread) noexcept {
  DBusError error;
  dbus_error_init(&error);
  // A connection of its own, closed at the end: the library's shared one would stay open.
  const Connection bus(dbus_bus_get_private(DBUS_BUS_SYSTEM, &error));
  dbus_error_free(&error);
  if (!bus) return false;
  // Bus connections by default end the whole process when the bus goes away.
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);

  const std::optional<std::int64_t> highest = property(bus.get(), "MaxRealtimePriority");
  const std::optional<std::int64_t> budget = property(bus.get(), "RTTimeUSecMax");
  // The budget must be positive before its cast to the unsigned rlim_t, where a negative one would
  // become huge. The limit comes before the request because rtkit refuses processes without it.
  if (!highest || *highest < 1 || !budget || *budget <= 0 || !boundRealtimeTime(*budget)) {
    return false;
  }
  const Message call(
      dbus_message_new_method_call(kService, kObject, kService, "MakeThreadRealtimeWithPID"));
  const dbus_uint64_t process = static_cast<dbus_uint64_t>(getpid());
  const dbus_uint64_t task = static_cast<dbus_uint64_t>(thread);
  // Asking above rtkit's maximum would be refused, so the priority is capped there.
  const dbus_uint32_t priority =
      static_cast<dbus_uint32_t>(std::min<std::int64_t>(*highest, kRenderPriority));
  if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_UINT64, &process, DBUS_TYPE_UINT64,
                                         &task, DBUS_TYPE_UINT32, &priority, DBUS_TYPE_INVALID)) {
    return false;
  }
  return ask(bus.get(), call.get()) != nullptr;
}

bool raiseRenderThread(pid_t thread) noexcept {
  return raiseToRealtime(thread) || raiseThroughRealtimeKit(thread);
}

}  // namespace vexa
