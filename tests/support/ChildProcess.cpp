/*
 * Forks child processes for tests and waits for them to end. FileHolder uses two pipes: through
 * one the child reports whether it opened the file, on the other it waits until the parent closes
 * its end. The destructor closes that end first and then collects the child, as the other order
 * would wait forever.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel::test {
namespace {

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

}  // namespace

FileHolder::FileHolder(const std::string& path, bool writable) {
  int ready[2];
  int release[2];
  if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe");
  child_ = fork();
  if (child_ == 0) {
    close(ready[0]);
    // The child must drop its own copy of the write end, or its read below would never see the
    // pipe close.
    close(release[1]);
    const int fd = open(path.c_str(), writable ? O_RDWR : O_RDONLY);
    const char opened = fd >= 0 ? 'y' : 'n';
    (void)!write(ready[1], &opened, 1);
    char ignored;
    (void)!read(release[0], &ignored, 1);  // returns when the parent closes its end
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  release_ = release[1];
  char opened = 'n';
  (void)!read(ready[0], &opened, 1);
  close(ready[0]);
  if (opened != 'y') throw std::runtime_error("the child could not open " + path);
}

FileHolder::~FileHolder() {
  close(release_);
  WaitFor(child_);
}

int RunInChild(int (*body)(void*), void* context) {
  const pid_t child = fork();
  // _exit skips the exit handlers and stream buffers inherited from the test process.
  if (child == 0) _exit(body(context));
  return WaitFor(child);
}

}  // namespace ostrel::test
