// What only the real Windows services show: value types and sizes through the system's registry,
// a read that outgrows its first buffer, a key with read rights only, another handle holding a
// file, and the look-up's wildcards and time rule.

#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/RegistryApi.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

// A key of this test alone under the current user, removed with everything below it afterwards.
class ScratchKey : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = "Software\\OstrelTest-"s + std::to_string(GetCurrentProcessId()) + "-" + test->name();
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str()); }

  regapi::Key Create() {
    regapi::Key key = 0;
    EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, path_, regapi::kKeyAllAccess, &key),
              regapi::kSuccess);
    return key;
  }

  std::string path_;
};

struct TypedValue {
  std::uint32_t type;
  std::string bytes;
};

TEST_F(ScratchKey, EveryValueTypeComesBackByteForByte) {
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
  for (const auto& value : values) {
    SCOPED_TRACE(testing::Message() << "type " << value.type << ", " << value.bytes.size() << " bytes");
    ASSERT_EQ(regapi::SetValue(key, "Value", value.type, value.bytes), regapi::kSuccess);

    std::uint32_t type = 0;
    std::uint32_t size = 0;
    ASSERT_EQ(regapi::QueryValueInfo(key, "Value", &type, &size), regapi::kSuccess);
    EXPECT_EQ(type, value.type);
    EXPECT_GE(size, value.bytes.size());  // the ANSI call may over-estimate strings before reading

    std::string data;
    ASSERT_EQ(regapi::QueryValueData(key, "Value", &type, &data), regapi::kSuccess);
    EXPECT_EQ(type, value.type);
    EXPECT_EQ(data, value.bytes);
  }
  EXPECT_EQ(regapi::CloseKey(key), regapi::kSuccess);
}

TEST_F(ScratchKey, ValueLargerThanTheFirstBufferIsReadWhole) {
  std::string big(200000, 'x');
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i % 251);
  for (const std::uint32_t type : {regapi::kRegBinary, regapi::kRegSz}) {
    SCOPED_TRACE(type);
    const std::string stored = type == regapi::kRegSz ? std::string(5000, 'p') + '\0' : big;
    const regapi::Key key = Create();
    ASSERT_EQ(regapi::SetValue(key, "Datapath", type, stored), regapi::kSuccess);
    std::uint32_t readType = 0;
    std::string data = "left over";
    ASSERT_EQ(regapi::QueryValueData(key, "Datapath", &readType, &data), regapi::kSuccess);
    EXPECT_EQ(data, stored);
    regapi::CloseKey(key);
  }
}

TEST_F(ScratchKey, ValueThatChangesSizeDuringTheReadIsStillReadWhole) {
  const std::string small(10, 's');
  const std::string large(100000, 'L');
  const regapi::Key key = Create();
  regapi::SetValue(key, "Datapath", regapi::kRegBinary, small);
  std::atomic<bool> done = false;
  std::thread writer([&] {
    const regapi::Key own = Create();
    for (int round = 0; round < 300; ++round) {
      regapi::SetValue(own, "Datapath", regapi::kRegBinary, round % 2 ? small : large);
    }
    regapi::CloseKey(own);
    done = true;
  });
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
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, path_, regapi::kKeyRead, &key),
            regapi::kFileNotFound);
  key = Create();
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  std::string data;
  EXPECT_EQ(regapi::QueryValueInfo(key, "Absent", &type, &size), regapi::kFileNotFound);
  EXPECT_EQ(regapi::QueryValueData(key, "Absent", &type, &data), regapi::kFileNotFound);
  EXPECT_EQ(regapi::CloseKey(key), regapi::kSuccess);
  EXPECT_EQ(regapi::CloseKey(key), regapi::kInvalidHandle);
}

TEST_F(ScratchKey, CreateMakesMissingParentsAndOpensAnExistingKeyUnchanged) {
  const std::string deep = path_ + "\\a\\b";
  regapi::Key key = 0;
  ASSERT_EQ(regapi::CreateKey(regapi::kCurrentUser, deep, regapi::kKeyAllAccess, &key), regapi::kSuccess);
  regapi::SetValue(key, "Winstate", regapi::kRegDword, "\x02\x00\x00\x00"s);
  regapi::CloseKey(key);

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

// Sets the key's access list from its text form; the owner keeps the right to change it back.
void SetAccessList(const std::string& path, const char* accessList) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(accessList, SDDL_REVISION_1,
                                                                   &descriptor, nullptr));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, WRITE_DAC, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
  RegCloseKey(key);
  LocalFree(descriptor);
}

TEST_F(ScratchKey, KeyWithReadRightsOnlyOpensForReadingAndRefusesFullAccess) {
  regapi::CloseKey(Create());
  SetAccessList(path_, "D:P(A;;KR;;;WD)");

  regapi::Key key = 0;
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, path_, regapi::kKeyAllAccess, &key),
            regapi::kAccessDenied);
  EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, path_, regapi::kKeyAllAccess, &key),
            regapi::kAccessDenied);
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, path_, regapi::kKeyRead, &key), regapi::kSuccess);
  regapi::CloseKey(key);

  SetAccessList(path_, "D:P(A;;KA;;;WD)");  // so that the key can be removed
}

class ScratchFolder : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = temp_ / name;
    test::WriteBytes(path, bytes);
    return path;
  }

  static void SetLastWrite(const std::string& path, WORD year) {
    SYSTEMTIME when{};
    when.wYear = year;
    when.wMonth = 6;
    when.wDay = 15;
    when.wHour = 12;
    FILETIME stamp;
    ASSERT_TRUE(SystemTimeToFileTime(&when, &stamp));
    const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &stamp));
    CloseHandle(file);
  }

  test::TempFolder temp_;
  const std::string folder_ = temp_.path().string();
};

TEST_F(ScratchFolder, AnyOtherOpenHandleRefusesTheRead) {
  const std::string path = Write("05032026.osl", "line\r\n");
  for (const DWORD share : {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}, DWORD{0}}) {
    SCOPED_TRACE(share);
    const HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(path); }), "Cannot open file " + path);
    CloseHandle(holder);
  }
  EXPECT_EQ(ReadFileNoSharing(path), "line\r\n");
  // The read let go of its handle: an exclusive open succeeds at once.
  const HANDLE again = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(again, INVALID_HANDLE_VALUE);
  CloseHandle(again);
}

TEST_F(ScratchFolder, ReadsEveryByteOfAFileLargerThanOneChunk) {
  std::string bytes(300000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 256);
  EXPECT_EQ(ReadFileNoSharing(Write("big.osl", bytes)), bytes);
  EXPECT_EQ(ReadFileNoSharing(Write("empty.osl", "")), "");
}

TEST_F(ScratchFolder, FolderAndMissingFileCannotBeOpened) {
  for (const std::string& path : {folder_, folder_ + "\\absent.osl"}) {
    EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(path); }), "Cannot open file " + path);
  }
}

TEST_F(ScratchFolder, LookUpTakesWildcardsAndTheFirstEntryDecides) {
  CreateFolder(folder_ + "\\01012026.osl");
  const std::string file = Write("02012026.osl", "x");
  SetLastWrite(file, 2026);
  SetLastWrite(Write("hidden.osl", "x"), 2026);
  const std::string hidden = folder_ + "\\hidden.osl";
  SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);

  EXPECT_FALSE(FileAge(folder_ + "\\01012026.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\02012026.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\hidden.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\02*.osl"));
  EXPECT_TRUE(FileAge(folder_ + "\\?2??2026.OSL"));
  EXPECT_FALSE(FileAge(folder_ + "\\01*"));
  EXPECT_FALSE(FileAge(folder_ + "\\03*.osl"));
  EXPECT_FALSE(FileAge(folder_ + "\\"));
  EXPECT_FALSE(FileAge(""));
  SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can be removed
}

TEST_F(ScratchFolder, LookUpGivesTheLocalDosTimeWithinTheDosYearsOnly) {
  const std::string path = Write("15062026.osl", "x");
  const struct {
    WORD year;
    bool found;
  } cases[] = {{1979, false}, {1980, true}, {2026, true}, {2107, true}, {2108, false}, {2200, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    SetLastWrite(path, c.year);
    const std::optional<std::uint32_t> age = FileAge(path);
    ASSERT_EQ(age.has_value(), c.found);
    if (age) {
      EXPECT_EQ(*age >> 25, c.year - 1980u);
    }
  }
}

TEST_F(ScratchFolder, FoldersAreTestedAndCreatedOneLevelAtATime) {
  const std::string child = folder_ + "\\child";
  EXPECT_FALSE(CreateFolder(child + "\\grandchild"));
  EXPECT_TRUE(CreateFolder(child));
  EXPECT_FALSE(CreateFolder(child));
  EXPECT_TRUE(FolderExists(child));
  EXPECT_TRUE(FolderExists(child + "\\"));
  EXPECT_FALSE(FolderExists(Write("file.osl", "x")));
  EXPECT_FALSE(FolderExists(""));
  EXPECT_TRUE(FolderExists("C:\\"));
}

TEST_F(ScratchFolder, CurrentFolderFollowsSetAndResolvesRelativePaths) {
  const std::string before = GetCurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(folder_));
  EXPECT_EQ(GetCurrentFolder(), folder_);
  Write("relative.osl", "here");
  EXPECT_EQ(ReadFileNoSharing("relative.osl"), "here");
  EXPECT_TRUE(FileAge("relative.osl"));
  EXPECT_FALSE(SetCurrentFolder(folder_ + "\\absent"));
  EXPECT_EQ(GetCurrentFolder(), folder_);
  ASSERT_TRUE(SetCurrentFolder(before));
}

}  // namespace
}  // namespace ostrel
