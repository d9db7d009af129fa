// What only the real Windows services show: value types and sizes through the system's registry,
// a read that outgrows its first buffer, and the look-up's wildcards, which ignore case, on hidden
// and read-only files.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/RegistryApi.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

// A key of this test alone under the current user, removed with everything below it afterwards.
class ScratchKey : public ::testing::Test {
 protected:
  // Only the path is made up here; the key does not exist until a test creates it. The process id
  // and the test name keep it apart from the keys of other tests and of runs going on at the same
  // time.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = "Software\\OstrelTest-"s + std::to_string(GetCurrentProcessId()) + "-" + test->name();
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str()); }

  // Creates the key or opens the one already there, so a test may call it repeatedly, and each
  // call gives a handle that the caller closes. It uses EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  regapi::Key Create() {
    regapi::Key key = 0;
    EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, path_, regapi::kKeyAllAccess, &key), regapi::kSuccess);
    return key;
  }

  std::string path_;
};

struct TypedValue {
  std::uint32_t type;
  std::string bytes;
};

TEST_F(ScratchKey, EveryValueTypeComesBackByteForByte) {
  // The s suffix keeps the zeros inside the literals: "one\0two\0\0"s is 9 bytes, where a plain C
  // string would end after "one". Strings carry their terminator as part of the data, so the
  // comparison covers it too.
  const TypedValue values[] = {
      {regapi::kRegSz, "C:\\diary\0"s},
      {regapi::kRegSz, "before\0after\0"s},
      {regapi::kRegExpandSz, "%USERPROFILE%\\diary\0"s},
      {regapi::kRegMultiSz, "one\0two\0\0"s},
      {regapi::kRegDword, "\x01\x00\x00\x80"s},
      {regapi::kRegBinary, "\x00\xff\r\n"s},
      {regapi::kRegBinary, ""s},
      {regapi::kRegNone, "\x07"s},
      {11, "\x01\x02\x03\x04\x05\x06\x07\x08"s},  // REG_QWORD: a type Ostrel never writes
  };
  const regapi::Key key = Create();
  // Each round stores under the same name, so it also replaces a value of another type and length,
  // down to the empty one.
  for (const auto& value : values) {
    SCOPED_TRACE(testing::Message() << "type " << value.type << ", " << value.bytes.size() << " bytes");
    ASSERT_EQ(regapi::SetValue(key, "Value", value.type, value.bytes), regapi::kSuccess);

    std::uint32_t type = 0;
    std::uint32_t size = 0;
    ASSERT_EQ(regapi::QueryValueInfo(key, "Value", &type, &size), regapi::kSuccess);
    EXPECT_EQ(type, value.type);
    EXPECT_GE(size, value.bytes.size());  // the ANSI call may over-estimate strings before reading

    // The size asked for above may be too large, but the data must come back at its exact length.
    std::string data;
    ASSERT_EQ(regapi::QueryValueData(key, "Value", &type, &data), regapi::kSuccess);
    EXPECT_EQ(type, value.type);
    EXPECT_EQ(data, value.bytes);
  }
  EXPECT_EQ(regapi::CloseKey(key), regapi::kSuccess);
}

TEST_F(ScratchKey, ValueLargerThanTheFirstBufferIsReadWhole) {
  std::string big(200000, 'x');
  // Every seventh byte gets its position modulo 251, so byte 7 holds 7 and byte 252 holds 1. The
  // changing bytes, zeros among them, show up a piece that is lost, moved or cut at a zero.
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i % 251);
  for (const std::uint32_t type : {regapi::kRegBinary, regapi::kRegSz}) {
    SCOPED_TRACE(type);
    // The binary value has 200000 bytes, the string 5001 with its terminator. Both go under the
    // same key and name, so the second round overwrites the first.
    const std::string stored = type == regapi::kRegSz ? std::string(5000, 'p') + '\0' : big;
    const regapi::Key key = Create();
    ASSERT_EQ(regapi::SetValue(key, "Datapath", type, stored), regapi::kSuccess);
    std::uint32_t readType = 0;
    // Text already in the result must be replaced, not added to.
    std::string data = "left over";
    ASSERT_EQ(regapi::QueryValueData(key, "Datapath", &readType, &data), regapi::kSuccess);
    EXPECT_EQ(data, stored);
    regapi::CloseKey(key);
  }
}

// One thread switches the value between 10 and 100000 bytes while this one reads it, so a size
// learned by one call can be out of date at the next. Each read must still succeed and give one of
// the two values whole.
TEST_F(ScratchKey, ValueThatChangesSizeDuringTheReadIsStillReadWhole) {
  const std::string small(10, 's');
  const std::string large(100000, 'L');
  const regapi::Key key = Create();
  // The value has to exist before the writer starts, or an early read could find nothing and count
  // as torn.
  regapi::SetValue(key, "Datapath", regapi::kRegBinary, small);
  std::atomic<bool> done = false;
  std::thread writer([&] {
    const regapi::Key own = Create();
    for (int round = 0; round < 300; ++round) {
      // Even rounds store the large value and odd ones the small, so each write changes the size.
      regapi::SetValue(own, "Datapath", regapi::kRegBinary, round % 2 ? small : large);
    }
    regapi::CloseKey(own);
    done = true;
  });
  // Bad reads are counted and judged after the join. An ASSERT that returned from inside the loop
  // would destroy a thread still joinable, which ends the process.
  int reads = 0;
  int torn = 0;
  for (; !done; ++reads) {
    std::uint32_t type = 0;
    std::string data;
    const long status = regapi::QueryValueData(key, "Datapath", &type, &data);
    if (status != regapi::kSuccess || (data != small && data != large)) ++torn;
  }
  writer.join();
  regapi::CloseKey(key);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST_F(ScratchKey, MissingThingsAndBadHandlesGiveTheSystemCodes) {
  regapi::Key key = 0;
  // Nothing has created the key yet in this test, so opening it must fail.
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, path_, regapi::kKeyRead, &key), regapi::kFileNotFound);
  key = Create();
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  std::string data;
  EXPECT_EQ(regapi::QueryValueInfo(key, "Absent", &type, &size), regapi::kFileNotFound);
  EXPECT_EQ(regapi::QueryValueData(key, "Absent", &type, &data), regapi::kFileNotFound);
  EXPECT_EQ(regapi::CloseKey(key), regapi::kSuccess);
  // No key is opened between the two closes, as a new one could be given the same handle value and
  // make the second close succeed.
  EXPECT_EQ(regapi::CloseKey(key), regapi::kInvalidHandle);
}

TEST_F(ScratchKey, CreateMakesMissingParentsAndOpensAnExistingKeyUnchanged) {
  const std::string deep = path_ + "\\a\\b";
  regapi::Key key = 0;
  ASSERT_EQ(regapi::CreateKey(regapi::kCurrentUser, deep, regapi::kKeyAllAccess, &key), regapi::kSuccess);
  regapi::SetValue(key, "Winstate", regapi::kRegDword, "\x02\x00\x00\x00"s);
  regapi::CloseKey(key);

  // The second call meets an existing key and must leave its value as it was, which the read below
  // checks.
  ASSERT_EQ(regapi::CreateKey(regapi::kCurrentUser, deep, regapi::kKeyAllAccess, &key), regapi::kSuccess);
  std::uint32_t type = 0;
  std::string data;
  EXPECT_EQ(regapi::QueryValueData(key, "Winstate", &type, &data), regapi::kSuccess);
  EXPECT_EQ(data, "\x02\x00\x00\x00"s);
  regapi::CloseKey(key);

  // The key lies under the system's own current-user root, not under a private stand-in.
  HKEY direct = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, deep.c_str(), 0, KEY_READ, &direct), ERROR_SUCCESS);
  RegCloseKey(direct);
}

class ScratchFolder : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = temp_ / name;
    test::WriteBytes(path, bytes);
    return path;
  }

  test::TempFolder temp_;
  // Initialised from temp_, so it must stay declared after it.
  const std::string folder_ = temp_.path().string();
};

// The checks ask only whether a look-up yields an age, not which one. A folder named like a data
// file yields none, whether it is named in full or found by a wildcard.
TEST_F(ScratchFolder, LookUpTakesWildcardsAndTheFirstEntryDecides) {
  CreateFolder(folder_ + "\\01012026.osl");
  const std::string file = Write("02012026.osl", "x");
  test::SetLocalWriteTime(file, 2026, 6, 15, 12, 0, 0);
  test::SetLocalWriteTime(Write("hidden.osl", "x"), 2026, 6, 15, 12, 0, 0);
  const std::string hidden = folder_ + "\\hidden.osl";
  SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);

  EXPECT_FALSE(FileAge(folder_ + "\\01012026.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\02012026.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\hidden.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\02*.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\?2??2026.OSL"));
  // Only the folder matches this pattern, so there is no file to give an age.
  EXPECT_FALSE(FileAge(folder_ + "\\01*"));
  EXPECT_FALSE(FileAge(folder_ + "\\03*.osl"));
  EXPECT_FALSE(FileAge(folder_ + "\\"));
  EXPECT_FALSE(FileAge(""));
  SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can be removed
}

}  // namespace
}  // namespace ostrel
