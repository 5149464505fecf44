#pragma once
// Sets every effect of a started window going, as a user would: the generator switched on, a
// sweep of 100 to 1000 Hz (started first, because a sweep switches wobbulation off),
// wobbulation at half depth, chop, and modulation at full speed. UI thread only.

namespace vexa {
class GeneratorWindow;
}  // namespace vexa

namespace vexa::test {

// The sweep lasts `sweepSeconds`. When an effect does not start, the calling test fails
// fatally: call it inside ASSERT_NO_FATAL_FAILURE.
void startEveryEffect(GeneratorWindow& window, int sweepSeconds);

}  // namespace vexa::test
