// The hive file on disk: damage left alone, links followed, read-only hives, two writers, editors saving in
// place, a held lock, other people's files beside it, a root run. Failed and
// interrupted writes are in HiveFaultInjectionTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/Registry.h"
#include "platform/posix/HiveFile.h"
#include "platform/posix/UniqueFd.h"
#include "tests/support/ChildProcess.h"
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
  // A hand-written hive last changed at modified, and appended to while a write reads it.
  void TakenAtOnce(time_t modified) const;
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
  EXPECT_EQ(test::ErrorText([&] {
              regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key);
            }).substr(0, expected.size()),
            expected);
  EXPECT_EQ(test::ErrorText([&] {
              regapi::CreateKey(regapi::kCurrentUser, "New", regapi::kKeyAllAccess, &key);
            }).substr(0, expected.size()),
            expected);
  EXPECT_EQ(test::ErrorText([&] {
              regapi::SetValue(opened, "Winstate", regapi::kRegDword, "\0\0\0\0"s);
            }).substr(0, expected.size()),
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

// An empty hive is what an editor's save in place looks like halfway: taking it for a fresh hive would drop
// every setting the save brings. Reads see no settings; writes leave it alone.
TEST_F(HiveFileTest, EmptyHiveIsNeverRewritten) {
  PlantHive("");
  EXPECT_EQ(test::ErrorText([] { SetOne("Datapath", "/d\0"s); }), "Settings file " + Hive() + " is empty");
  EXPECT_EQ(test::ReadBytes(Hive()), "");
  regapi::Key key = 0;
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), regapi::kFileNotFound);
}

struct HalfSave {
  const char* name;
  std::size_t firstPart;  // bytes the editor has written when our write starts
};

void PrintTo(const HalfSave& save, std::ostream* out) { *out << save.name; }

class EditorSaveTest : public HiveFileTest, public testing::WithParamInterface<HalfSave> {};

// The editor has truncated the hive (and maybe written part of it) when our write starts, and finishes its
// save a moment later, through the same open file: our write must wait for it and keep all it saved.
TEST_P(EditorSaveTest, WriteDuringAnEditorsSaveInPlaceKeepsTheSave) {
  const std::string saved =
      "REGEDIT4\n\n; mine\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/home/ann\"\n";
  PlantHive("REGEDIT4\n\n");
  const UniqueFd editor(open(Hive().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  ASSERT_GE(editor.get(), 0);
  const std::string_view first = std::string_view(saved).substr(0, GetParam().firstPart);
  ASSERT_EQ(write(editor.get(), first.data(), first.size()), static_cast<ssize_t>(first.size()));
  std::thread finish([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string_view rest = std::string_view(saved).substr(first.size());
    EXPECT_EQ(write(editor.get(), rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  });
  long result = -1;
  const std::string error = test::ErrorText([&] { result = SetOne("Other", "x\0"s); });
  finish.join();
  EXPECT_EQ(error, "(no error)");
  EXPECT_EQ(result, 0);
  const std::string after = test::ReadBytes(Hive());
  EXPECT_EQ(after.substr(0, saved.size()), saved);
  EXPECT_NE(after.find("\"Other\"=\"x\""), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(HalfSaves, EditorSaveTest,
                         testing::Values(HalfSave{"truncated", 0}, HalfSave{"cutInAHeader", 30},
                                         HalfSave{"cutInAValue", 75}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hive someone wrote by hand without a final line break, long ago or with a file time in the future (a clock set
// wrong), is no save still going on: it is taken as it stands at once, not read again for a while (when a change to
// it would still be waited for).
TEST_F(HiveFileTest, HiveWithoutAFinalBreakNotChangedLatelyIsTakenAtOnce) {
  for (const time_t hourFromNow : {-1, 1}) {
    SCOPED_TRACE(hourFromNow);
    TakenAtOnce(time(nullptr) + hourFromNow * 3600);
  }
}

void HiveFileTest::TakenAtOnce(time_t modified) const {
  const std::string handWritten =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/home/ann\"";
  PlantHive(handWritten);
  const timespec times[2] = {{modified, 0}, {modified, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Hive().c_str(), times, 0), 0);
  const UniqueFd editor(open(Hive().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  ASSERT_GE(editor.get(), 0);
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(write(editor.get(), "\n; later\n", 10), 10);
  });
  long result = -1;
  const std::string error = test::ErrorText([&] { result = SetOne("Other", "x\0"s); });
  later.join();
  EXPECT_EQ(error, "(no error)");
  EXPECT_EQ(result, 0);
  const std::string after = test::ReadBytes(Hive());
  EXPECT_EQ(after.substr(0, handWritten.size()), handWritten);
  EXPECT_EQ(after.find("; later"), std::string::npos) << after;
}

// Another program holding the lock file is waited for a moment only, and its name is in the error.
TEST_F(HiveFileTest, LockHeldByAnotherProgramFailsTheWriteNamingTheLockFile) {
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  const std::string before = test::ReadBytes(Hive());
  const std::string lock = Hive() + ".lock";
  const UniqueFd other(open(lock.c_str(), O_RDONLY | O_CLOEXEC));  // a lock of its own open file counts as another's
  ASSERT_EQ(flock(other.get(), LOCK_EX), 0);
  EXPECT_EQ(test::ErrorText([] { SetOne("Datapath", "/e\0"s); }),
            "Settings lock file " + lock + " is held by another program");
  EXPECT_EQ(test::ReadBytes(Hive()), before);
  ASSERT_EQ(flock(other.get(), LOCK_UN), 0);
  EXPECT_EQ(SetOne("Datapath", "/e\0"s), 0);
}

// What a writer that died left is removed; a person's backup beside the hive, another hive's temporary file
// and names that only look alike are not.
TEST_F(HiveFileTest, WriteRemovesOnlyItsOwnDeadWritersFiles) {
  PlantHive("REGEDIT4\n\n");
  const std::vector<std::string> kept = {".HKEY_CURRENT_USER.reg.backup", ".HKEY_CURRENT_USER.reg.ABC123",
                                         ".other.reg.ostrel-temp-abc123", ".HKEY_CURRENT_USER.reg.ostrel-temp-abc",
                                         ".HKEY_CURRENT_USER.reg.ostrel-temp-ab.123"};
  for (const std::string& name : kept) test::WriteBytes(Folder() + "/" + name, "mine");
  test::WriteBytes(Folder() + "/.HKEY_CURRENT_USER.reg.ostrel-temp-Ab12Z9", "dead writer's");
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.lock"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(), expected);
}

// Two users' hives linked into one dotfiles folder: each writer cleans up only after its own hive.
TEST_F(HiveFileTest, HivesLinkedIntoOneFolderWriteAtOnceWithoutHarm) {
  constexpr int kWrites = 150;
  const test::TempFolder dotfiles;
  const test::TempFolder otherHome;
  for (const auto& [home, name] : {std::pair{Folder(), "a.reg"}, std::pair{otherHome / "ostrel", "b.reg"}}) {
    std::filesystem::create_directories(home);
    std::filesystem::create_symlink(dotfiles / name, home + "/HKEY_CURRENT_USER.reg");
  }
  struct Writer {
    static int Run(void*) {
      for (int i = 0; i < kWrites; ++i) {
        if (SetOne("V" + std::to_string(i), "v\0"s) != 0) return 1;
      }
      return 0;
    }
  };
  const pid_t other = fork();
  if (other == 0) {
    test::SetEnv("XDG_CONFIG_HOME", otherHome.path().string());
    _exit(Writer::Run(nullptr));
  }
  EXPECT_EQ(Writer::Run(nullptr), 0);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_EQ(status, 0);
  for (const char* name : {"a.reg", "b.reg"}) {
    EXPECT_NE(test::ReadBytes(dotfiles / name).find("\"V" + std::to_string(kWrites - 1) + "\""), std::string::npos);
  }
}

// sudo -E runs Ostrel as root on the user's config folder: what the write makes or replaces stays the user's, and the
// user can go on writing afterwards. (A lock file the run did not make is not given away: HiveForeignFilesTest.)
TEST_F(HiveFileTest, RootWriteLeavesTheSettingsToTheirOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: only root writes another user's settings";
  constexpr uid_t kUser = 4321;
  constexpr gid_t kGroup = 4322;
  const std::string home = std::filesystem::path(Folder()).parent_path().string();
  ASSERT_EQ(chown(home.c_str(), kUser, kGroup), 0);
  const std::string lock = Hive() + ".lock";
  const auto expectOwned = [&](mode_t hiveMode) {
    for (const std::string& path : {Folder(), Hive(), lock}) {
      struct stat info;
      ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
      EXPECT_EQ(info.st_uid, kUser) << path;
      EXPECT_EQ(info.st_gid, kGroup) << path;
    }
    struct stat info;
    ASSERT_EQ(stat(Hive().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, hiveMode);
  };
  ASSERT_EQ(SetOne("Datapath", "/d\0"s), 0);
  expectOwned(0600);

  ASSERT_EQ(chmod(Hive().c_str(), 0640), 0);
  ASSERT_EQ(SetOne("Datapath", "/e\0"s), 0);
  expectOwned(0640);

  const int status = test::RunInChild(
      [](void*) {
        if (setgid(kGroup) != 0 || setuid(kUser) != 0) return 2;
        return SetOne("Datapath", "/f\0"s) == 0 ? 0 : 1;
      },
      nullptr);
  EXPECT_EQ(status, 0);
}

// The bytes this process has read so far, by every read call.
std::size_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string field;
  std::size_t value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  return 0;
}

void MakeOld(const std::string& path) {
  const timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), anHourAgo, 0), 0);
}

// Each settings operation makes several registry calls (create the key, open it, set a value), and reads the hive
// once at most: as the program runs them, the start reads the settings and the close writes one value.
TEST_F(HiveFileTest, EachSettingsOperationReadsTheHiveOnce) {
  const std::string hive = "REGEDIT4\n\n; " + std::string(100000, 'x') +
                           "\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/d\"\n";
  PlantHive(hive);
  MakeOld(Hive());
  const auto timesRead = [&](const std::function<void()>& operation) {
    const std::size_t before = BytesRead();
    operation();
    return static_cast<double>(BytesRead() - before) / static_cast<double>(hive.size());
  };
  const auto write = [](const std::string& name) {
    return [name] {
      TRegistry registry;
      registry.CreateKey("\\" + kKey);
      ASSERT_TRUE(registry.OpenKey("\\" + kKey));
      registry.WriteString(name, "x");
    };
  };
  EXPECT_LT(timesRead([] {
              TRegistry registry;
              ASSERT_TRUE(registry.OpenKey("\\" + kKey));
              EXPECT_EQ(registry.ReadString("Datapath"), "/d");
            }),
            1.5);
  EXPECT_LT(timesRead(write("Winstate")), 0.5);  // the hive is as the start read it
  // The hive just written may change again within its file time's tick, so it is read again, once when it is old.
  MakeOld(Hive());
  EXPECT_LT(timesRead(write("Datapath")), 1.5);
  regapi::Key key = 0;
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key), 0);
  std::uint32_t type = 0;
  std::string data;
  EXPECT_EQ(regapi::QueryValueData(key, "Winstate", &type, &data), 0);
  EXPECT_EQ(regapi::QueryValueData(key, "Datapath", &type, &data), 0);
  EXPECT_EQ(data, "x\0"s);
  regapi::CloseKey(key);
}

// What another program changes between two operations is read again: in place in the same size, or replaced.
TEST_F(HiveFileTest, AChangeBetweenOperationsIsReadAgain) {
  PlantHive("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/a\"\n");
  MakeOld(Hive());
  const auto read = [] {
    TRegistry registry;
    return registry.OpenKeyReadOnly("\\" + kKey) ? registry.ReadString("Datapath") : "(no key)";
  };
  ASSERT_EQ(read(), "/a");
  test::WriteBytes(Hive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/b\"\n");
  EXPECT_EQ(read(), "/b");
  MakeOld(Hive());
  ASSERT_EQ(read(), "/b");
  const std::string replaced = Folder() + "/replaced";
  test::WriteBytes(replaced, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/c\"\n");
  MakeOld(replaced);
  std::filesystem::rename(replaced, Hive());
  EXPECT_EQ(read(), "/c");
}

TEST_F(HiveFileTest, EveryValueTypeSurvivesARewriteByteForByte) {
  const std::vector<std::pair<std::uint32_t, std::string>> values = {{0, ""},
                                                                     {1, "text\0"s},
                                                                     {1, "a\0b"s},
                                                                     {1, ""},
                                                                     {2, "%HOME%\0"s},
                                                                     {3, std::string(200, '\xAB')},
                                                                     {4, "\1\2\3\4"s},
                                                                     {4, "\1\2"s},
                                                                     {7, "a\0b\0\0"s},
                                                                     {0xB, "\1\2\3\4\5\6\7\x08"s},
                                                                     {0x1234, "\r\n\0"s}};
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
  EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, "Software\\New", regapi::kKeyRead, &key), regapi::kAccessDenied);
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
