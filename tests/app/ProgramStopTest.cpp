// Ending the real program from outside: SIGTERM (kill), SIGINT (Ctrl+C) and SIGHUP (the terminal
// went away) close its window the normal way, and it ends with exit code 0.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>

#include <unistd.h>

namespace {

struct StopCase {
  int signal;
  const char* name;
};

class ProgramStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ProgramStop, EndsAsIfItsWindowWereClosed) {
  // The disk driver's file fills once the window has loaded and opened the output.
  const QString capture =
      QDir::temp().filePath(QString("vexa-stop-%1-%2.raw").arg(GetParam().name).arg(::getpid()));
  QFile::remove(capture);
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "disk");
  env.insert("SDL_DISKAUDIOFILE", capture);
  program.setProcessEnvironment(env);
  program.start(VEXA_GENERATOR_BINARY, {});
  ASSERT_TRUE(program.waitForStarted());
  for (int wait = 0; wait < 1000 && QFileInfo(capture).size() == 0; ++wait) {
    if (program.state() == QProcess::NotRunning) break;
    QThread::msleep(20);
  }
  ASSERT_GT(QFileInfo(capture).size(), 0) << "the program did not start its output";

  ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam().signal), 0);
  // A guard against a program that ignores the signal, far above the moment it should take.
  const bool ended = program.waitForFinished(10000);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  QFile::remove(capture);
  ASSERT_TRUE(ended) << "still running after the signal";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(program.readAllStandardError().indexOf("vexa-generator:"), -1);
}

// Whether the process catches `signal` (its SigCgt mask in /proc).
bool catches(qint64 pid, int signal) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    const qulonglong mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
    return (mask >> (signal - 1)) & 1u;
  }
  return false;
}

// A signal at the first moment the program catches it (while it is still starting) waits for
// the window and ends the program as cleanly as a later one.
TEST_P(ProgramStop, EndsCleanlyWhenStoppedWhileStarting) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  program.setProcessEnvironment(env);
  program.start(VEXA_GENERATOR_BINARY, {});
  ASSERT_TRUE(program.waitForStarted());
  const qint64 pid = program.processId();
  // A guard far above the moment it takes (a loaded machine, a sanitizer build).
  for (int wait = 0; wait < 50000 && !catches(pid, GetParam().signal); ++wait) {
    if (program.state() == QProcess::NotRunning) break;
    QThread::usleep(200);
  }
  ASSERT_TRUE(catches(pid, GetParam().signal)) << "the program never caught the signal";
  ASSERT_EQ(::kill(static_cast<pid_t>(pid), GetParam().signal), 0);
  const bool ended = program.waitForFinished(10000);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  ASSERT_TRUE(ended) << "still running after the signal";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramStop, ::testing::Values(StopCase{SIGTERM, "SIGTERM"}, StopCase{SIGINT, "SIGINT"},
                                      StopCase{SIGHUP, "SIGHUP"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
