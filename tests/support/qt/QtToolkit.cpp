// Linked into each GoogleTest program that shows Qt controls: the QApplication for the whole test program, made
// before the first test and gone before the program's end.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class QtToolkit : public ::testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "ostrel";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kToolkit = ::testing::AddGlobalTestEnvironment(new QtToolkit);

}  // namespace
