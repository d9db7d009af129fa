#pragma once

// Another process for tests that need one (POSIX only).

#include <string>
#include <sys/types.h>

namespace ostrel::test {

// A child process that holds the file open (read-only or read-write) until the object goes away.
// The constructor returns once the child has the file open.
class FileHolder {
 public:
  FileHolder(const std::string& path, bool writable);
  ~FileHolder();
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

 private:
  pid_t child_ = -1;
  int release_ = -1;  // closing it lets the child close the file and end
};

// Runs body in a child process; returns the child's exit status (the body's result, 99 on a crash).
int RunInChild(int (*body)(void*), void* context);

}  // namespace ostrel::test
