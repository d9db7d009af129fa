// The hive file on disk: damage left alone, links followed, read-only hives, two writers. Failed and
// interrupted writes are in HiveFaultInjectionTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Registry.h"
#include "platform/posix/HiveFile.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

const std::string kKey = "Software\\Quillmoor\\Ostrel";

long SetOne(const std::string& name, const std::string& data) {
  regapi::Key key = 0;
  if (const long error = regapi::CreateKey(regapi::kCurrentUser, kKey, regapi::kKeyAllAccess, &key)) return error;
  const long error = regapi::SetValue(key, name, regapi::kRegSz, data);
  regapi::CloseKey(key);
  return error;
}

class HiveFileTest : public testing::Test {
 protected:
  std::string Hive() const { return configHome_.HivePath(); }
  std::string Folder() const { return std::filesystem::path(Hive()).parent_path().string(); }
  void PlantHive(const std::string& text) const {
    std::filesystem::create_directories(Folder());
    test::WriteBytes(Hive(), text);
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  test::ConfigHomeScope configHome_;
};

TEST_F(HiveFileTest, DamagedHiveFailsEveryOperationAndStaysAsItWas) {
  regapi::Key opened = 0;
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyAllAccess, &opened), 0);
  const std::string damaged = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"A\"=dword:nonsense\n";
  test::WriteBytes(Hive(), damaged);
  const std::string expected = "Damaged settings file " + Hive() + ", line 4: ";
  regapi::Key key = 0;
  EXPECT_EQ(test::ErrorText([&] { regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key); })
                .substr(0, expected.size()),
            expected);
  EXPECT_EQ(test::ErrorText([&] { regapi::CreateKey(regapi::kCurrentUser, "New", regapi::kKeyAllAccess, &key); })
                .substr(0, expected.size()),
            expected);
  EXPECT_EQ(test::ErrorText([&] { regapi::SetValue(opened, "Winstate", regapi::kRegDword, "\0\0\0\0"s); })
                .substr(0, expected.size()),
            expected);
  regapi::CloseKey(opened);
  EXPECT_EQ(test::ReadBytes(Hive()), damaged);
}

TEST_F(HiveFileTest, HiveThatIsNoRegularFileFailsAtOnceNamingTheFile) {
  const std::string expected = "Settings file " + Hive() + " is not a regular file";
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "folder");
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    // A FIFO without a writer would block an ordinary open for ever.
    ASSERT_EQ(fifo ? mkfifo(Hive().c_str(), 0600) : mkdir(Hive().c_str(), 0700), 0);
    regapi::Key key = 0;
    EXPECT_EQ(test::ErrorText([&] { regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key); }), expected);
    EXPECT_EQ(test::ErrorText([] { SetOne("Datapath", "/d\0"s); }), expected);
    struct stat info;
    ASSERT_EQ(lstat(Hive().c_str(), &info), 0);
    EXPECT_TRUE(fifo ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode));
  }
}

// Dotfile managers keep the hive elsewhere and link it in: writes go to the target and the links stay.
TEST_F(HiveFileTest, WritesGoThroughSymlinksToTheTarget) {
  const test::TempFolder dotfiles;
  const std::string kept = "REGEDIT4\n\n; mine\n";
  test::WriteBytes(dotfiles / "ostrel.reg", kept);
  ASSERT_EQ(chmod((dotfiles / "ostrel.reg").c_str(), 0640), 0);
  std::filesystem::create_symlink("ostrel.reg", dotfiles / "current.reg");  // relative, and a chain
  std::filesystem::create_directories(Folder());
  std::filesystem::create_symlink(dotfiles / "current.reg", Hive());

  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(Hive()));
  EXPECT_TRUE(std::filesystem::is_symlink(dotfiles / "current.reg"));
  const std::string written = test::ReadBytes(dotfiles / "ostrel.reg");
  EXPECT_EQ(written.substr(0, kept.size()), kept);
  EXPECT_NE(written.find("\"Datapath\"=\"/d\""), std::string::npos) << written;
  struct stat info;
  ASSERT_EQ(stat((dotfiles / "ostrel.reg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // The lock and the temporary file live beside the target, and nothing is left of the write.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dotfiles.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"current.reg", "ostrel.reg", "ostrel.reg.lock"}));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"HKEY_CURRENT_USER.reg"}));
}

TEST_F(HiveFileTest, WriteThroughADanglingSymlinkMakesTheTarget) {
  const test::TempFolder dotfiles;
  std::filesystem::create_directories(Folder());
  std::filesystem::create_symlink(dotfiles / "ostrel.reg", Hive());
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(Hive()));
  EXPECT_NE(test::ReadBytes(dotfiles / "ostrel.reg").find("\"Datapath\"=\"/d\""), std::string::npos);
}

TEST_F(HiveFileTest, EmptyFileIsAnEmptyHive) {
  PlantHive("");
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  EXPECT_EQ(test::ReadBytes(Hive()).substr(0, 10), "REGEDIT4\n\n");
}

TEST_F(HiveFileTest, EveryValueTypeSurvivesARewriteByteForByte) {
  const std::vector<std::pair<std::uint32_t, std::string>> values = {
      {0, ""}, {1, "text\0"s}, {1, "a\0b"s}, {1, ""}, {2, "%HOME%\0"s}, {3, std::string(200, '\xAB')},
      {4, "\1\2\3\4"s}, {4, "\1\2"s}, {7, "a\0b\0\0"s}, {0xB, "\1\2\3\4\5\6\7\x08"s}, {0x1234, "\r\n\0"s}};
  for (std::size_t i = 0; i < values.size(); ++i) {
    regapi::Key key = 0;
    ASSERT_EQ(regapi::CreateKey(regapi::kCurrentUser, kKey, regapi::kKeyAllAccess, &key), 0);
    ASSERT_EQ(regapi::SetValue(key, "V" + std::to_string(i), values[i].first, values[i].second), 0);
    regapi::CloseKey(key);
  }
  const std::string before = test::ReadBytes(Hive());
  ASSERT_EQ(SetOne("Last", "x\0"s), 0);
  const std::string after = test::ReadBytes(Hive());
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(after.substr(before.size()), "\"Last\"=\"x\"\n");

  regapi::Key key = 0;
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t type = 99;
    std::string data;
    ASSERT_EQ(regapi::QueryValueData(key, "V" + std::to_string(i), &type, &data), 0);
    EXPECT_EQ(type, values[i].first) << i;
    EXPECT_EQ(data, values[i].second) << i;
  }
  regapi::CloseKey(key);
}

TEST_F(HiveFileTest, NewHiveIsPrivateAndAnOldModeIsKept) {
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  struct stat info;
  ASSERT_EQ(stat(Hive().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  ASSERT_EQ(stat(Folder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  ASSERT_EQ(chmod(Hive().c_str(), 0640), 0);
  ASSERT_EQ(SetOne("Datapath", "/e\0"s), 0);
  ASSERT_EQ(stat(Hive().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(HiveFileTest, ReadOnlyHiveOpensForReadingOnly) {
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  const std::string before = test::ReadBytes(Hive());
  hive::HiveFile::DenyWrites(true);
  regapi::Key key = 0;
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyAllAccess, &key), regapi::kAccessDenied);
  EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, kKey, regapi::kKeyAllAccess, &key), regapi::kAccessDenied);
  EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, "Software\\New", regapi::kKeyRead, &key),
            regapi::kAccessDenied);
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), 0);
  EXPECT_EQ(regapi::SetValue(key, "Datapath", regapi::kRegSz, "/x\0"s), regapi::kAccessDenied);
  regapi::CloseKey(key);
  hive::HiveFile::DenyWrites(false);
  EXPECT_EQ(test::ReadBytes(Hive()), before);
}

TEST_F(HiveFileTest, EachOperationReadsTheEnvironmentAfresh) {
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  const test::ConfigHomeScope otherHome;
  regapi::Key key = 0;
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), regapi::kFileNotFound);
}

TEST_F(HiveFileTest, AnOpenKeyReadsOneSnapshot) {
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  regapi::Key key = 0;
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), 0);
  ASSERT_EQ(SetOne("Datapath", "/changed-meanwhile\0"s), 0);
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  std::string data;
  ASSERT_EQ(regapi::QueryValueInfo(key, "Datapath", &type, &size), 0);
  ASSERT_EQ(regapi::QueryValueData(key, "Datapath", &type, &data), 0);
  EXPECT_EQ(size, data.size());
  EXPECT_EQ(data, "/d\0"s);
  regapi::CloseKey(key);
}

TEST_F(HiveFileTest, TwoProcessesWritingAtOnceLoseNoUpdate) {
  constexpr int kWrites = 150;
  ASSERT_EQ(SetOne("Start", "\0"s), 0);
  struct Writer {
    static int Run(void* prefix) {
      for (int i = 0; i < kWrites; ++i) {
        if (SetOne(static_cast<const char*>(prefix) + std::to_string(i), "v\0"s) != 0) return 1;
      }
      return 0;
    }
  };
  const pid_t other = fork();
  if (other == 0) _exit(Writer::Run(const_cast<char*>("child")));
  EXPECT_EQ(Writer::Run(const_cast<char*>("parent")), 0);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_EQ(status, 0);

  regapi::Key key = 0;
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), 0);
  for (const char* prefix : {"child", "parent"}) {
    for (int i = 0; i < kWrites; ++i) {
      std::uint32_t type = 0;
      std::uint32_t size = 0;
      EXPECT_EQ(regapi::QueryValueInfo(key, prefix + std::to_string(i), &type, &size), 0) << prefix << i;
    }
  }
  regapi::CloseKey(key);
}

}  // namespace
}  // namespace ostrel
