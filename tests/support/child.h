#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace testing_support {

// A shell command run in a process of its own, with its standard output read through `Output()`, that the
// kernel kills when this program ends in any way: a test killed at its time-out leaves nothing running, as
// it would with popen. Started on the main thread only, as the kernel tells the child of the end of the
// thread that started it. A program that the command runs keeps this unless it changes its user.
class Child {
 public:
  explicit Child(const std::string& command);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Id() const { return id_; }
  FILE* Output() const { return output_; }
  // Closes the output, and waits for it to end; its status as waitpid gives it.
  int Close();

 private:
  FILE* output_ = nullptr;
  pid_t id_ = 0;
  int status_ = -1;
};

// What a shell command writes, once it has ended.
std::string OutputOf(const std::string& command);

}  // namespace testing_support
