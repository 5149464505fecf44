// The program as a user starts it, from the outside.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
  int exitCode;  // -1: it did not end; -2: it crashed (a signal ended it)
  QString errors;
};

// The program's environment: offscreen, playing through SDL's `audioDriver`.
QProcessEnvironment environment(const QString& audioDriver) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", audioDriver);
  return env;
}

ProgramRun runGenerator(const QProcessEnvironment& env, const QStringList& arguments = {},
                        int runForMs = 0) {
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(VEXA_GENERATOR_BINARY, arguments);
  // A program that should keep running is stopped as a user would stop it.
  if (runForMs > 0 && !program.waitForFinished(runForMs)) program.terminate();
  // A guard against a hang, far above the moment it should take to give up.
  if (!program.waitForFinished(20000)) {
    program.kill();
    program.waitForFinished();
    return {-1, "did not end"};
  }
  const int code = program.exitStatus() == QProcess::CrashExit ? -2 : program.exitCode();
  return {code, QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(ProgramStart, WithoutASoundOutputItEndsAndSaysWhy) {
  const ProgramRun run = runGenerator(environment("no-such-driver"));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.exitCode, -1) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("No sound output could be opened")) << run.errors.toStdString();
  // SDL's own reason follows, after the colon of the cause.
  EXPECT_TRUE(run.errors.contains("could not be opened:") ||
              run.errors.contains("could not start:"))
      << run.errors.toStdString();
}

// The toolkit takes none of its options from the command line: a platform that does not exist
// and a style sheet that cannot be read change nothing, and the program runs until stopped.
TEST(ProgramStart, TakesNoOptionsFromItsCommandLine) {
  const ProgramRun run = runGenerator(
      environment("dummy"), {"-platform", "no-such-platform", "-stylesheet", "/no/such/file.qss", "-reverse"},
      1500);
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains("no-such-platform")) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains("file.qss")) << run.errors.toStdString();
}

// With no display to open, the program says so and ends with 1, instead of the toolkit's abort
// and its advice to reinstall.
TEST(ProgramStart, WithoutAScreenItEndsAndSaysWhy) {
  QProcessEnvironment env = environment("dummy");
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  const ProgramRun run = runGenerator(env);
  EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("vexa-generator: there is no screen to show the window on "
                                  "(DISPLAY is not set"))
      << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains("Reinstalling")) << run.errors.toStdString();
}

}  // namespace
