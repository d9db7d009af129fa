// Hive writes that fail at each system step, end the process there, or meet a file system that is really full,
// driven through the registry wrapper as the settings store drives it: the old hive stays byte for byte (or,
// after the rename, the new one is whole), the error is the one the user is shown, an open key still reads
// what the hive holds, nothing is left behind, and the next write goes through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/Registry.h"
#include "platform/posix/HiveWriteSteps.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kKey = "\\Software\\Quillmoor\\Ostrel";
const std::string kHiveName = "HKEY_CURRENT_USER.reg";
const std::string kLockName = "HKEY_CURRENT_USER.reg.lock";

enum class Step { kLock, kCreateTemp, kWrite, kFlush, kRename, kSyncFolder };

struct Fault {
  const char* name;
  Step step;
  int error;
  // For kWrite: how many of the bytes reach the file before the error.
  std::size_t (*written)(std::size_t size) = [](std::size_t) { return std::size_t{0}; };
  int fromCall = 1;  // the step's calls before this one work
};

// Makes the steps of the faults fail with their errors, or ends the process at the first of them. A
// failing write first writes part of the data.
class FaultySteps : public hive::WriteSteps {
 public:
  enum class Mode { kFail, kEndProcess };
  explicit FaultySteps(std::vector<Fault> faults, Mode mode = Mode::kFail) : faults_(std::move(faults)), mode_(mode) {
    hive::SetWriteSteps(this);
  }
  ~FaultySteps() override { hive::SetWriteSteps(nullptr); }
  FaultySteps(const FaultySteps&) = delete;
  FaultySteps& operator=(const FaultySteps&) = delete;

  int Lock(int fd) override {
    const Fault* fault = Hit(Step::kLock);
    return fault != nullptr ? Fail(*fault) : WriteSteps::Lock(fd);
  }
  int CreateTemp(int folder, const std::string& target, mode_t mode, std::string* name, int* fd) override {
    const Fault* fault = Hit(Step::kCreateTemp);
    return fault != nullptr ? Fail(*fault) : WriteSteps::CreateTemp(folder, target, mode, name, fd);
  }
  int Write(int fd, std::string_view data) override {
    const Fault* fault = Hit(Step::kWrite);
    if (fault == nullptr) return WriteSteps::Write(fd, data);
    EXPECT_EQ(WriteSteps::Write(fd, data.substr(0, fault->written(data.size()))), 0);
    return Fail(*fault);
  }
  int Flush(int fd) override {
    const Fault* fault = Hit(Step::kFlush);
    return fault != nullptr ? Fail(*fault) : WriteSteps::Flush(fd);
  }
  int Rename(int folder, const std::string& from, const std::string& to) override {
    const Fault* fault = Hit(Step::kRename);
    return fault != nullptr ? Fail(*fault) : WriteSteps::Rename(folder, from, to);
  }
  int SyncFolder(int folder) override {
    const Fault* fault = Hit(Step::kSyncFolder);
    return fault != nullptr ? Fail(*fault) : WriteSteps::SyncFolder(folder);
  }
  int hits() const { return hits_; }

 private:
  const Fault* Hit(Step step) {
    const int call = ++calls_[step];
    for (const Fault& fault : faults_) {
      if (fault.step == step && call >= fault.fromCall) {
        ++hits_;
        return &fault;
      }
    }
    return nullptr;
  }
  int Fail(const Fault& fault) const {
    if (mode_ == Mode::kEndProcess) _exit(0);
    return fault.error;
  }
  std::vector<Fault> faults_;
  Mode mode_;
  std::map<Step, int> calls_;
  int hits_ = 0;
};

// What the settings store does for WriteWindowState and WriteDataFolder.
void WriteSetting(const std::string& name, const std::string& text) {
  TRegistry registry;
  registry.CreateKey(kKey);
  if (registry.OpenKey(kKey)) registry.WriteString(name, text);
}

std::string ReadSetting(const std::string& name) {
  TRegistry registry;
  if (!registry.OpenKeyReadOnly(kKey)) return "(no key)";
  if (registry.GetDataSize(name) < 0) return "(no value)";
  return registry.ReadString(name);
}

class HiveFaultTest : public testing::Test {
 protected:
  void PlantHive(const char* text) const {
    if (text == nullptr) return;
    fs::create_directories(Folder());
    test::WriteBytes(Hive(), text);
  }
  std::string Hive() const { return configHome_.HivePath(); }
  std::string Folder() const { return fs::path(Hive()).parent_path().string(); }
  std::optional<std::string> HiveBytes() const {
    if (!fs::exists(Hive())) return std::nullopt;
    return test::ReadBytes(Hive());
  }
  // Whatever a write may leave beside the hive other than the hive and its lock file.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    if (!fs::exists(Folder())) return names;
    for (const auto& entry : fs::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      if (name != kHiveName && name != kLockName) names.push_back(name);
    }
    return names;
  }

  test::ConfigHomeScope configHome_;
};

const Fault kFaults[] = {
    {"lock refused", Step::kLock, ENOLCK},
    {"lock I/O error", Step::kLock, EIO},
    {"no room for the temporary file", Step::kCreateTemp, ENOSPC},
    {"temporary file refused", Step::kCreateTemp, EACCES},
    {"nothing written, disk full", Step::kWrite, ENOSPC},
    {"one byte written, disk full", Step::kWrite, ENOSPC, [](std::size_t) { return std::size_t{1}; }},
    {"half written, disk full", Step::kWrite, ENOSPC, [](std::size_t size) { return size / 2; }},
    {"all but the last byte written, quota", Step::kWrite, EDQUOT, [](std::size_t size) { return size - 1; }},
    {"all written, then I/O error", Step::kWrite, EIO, [](std::size_t size) { return size; }},
    {"flush I/O error", Step::kFlush, EIO},
    {"flush disk full", Step::kFlush, ENOSPC},
    {"rename across devices", Step::kRename, EXDEV},
    {"rename refused", Step::kRename, EPERM},
    {"folder sync I/O error", Step::kSyncFolder, EIO},
};

// The hives a write may start from, and what the user is told when the write fails.
struct Start {
  const char* name;
  const char* hive;  // nullptr: no hive file yet
  const char* error;
};

const Start kStarts[] = {
    {"value in an existing key",
     "REGEDIT4\r\n\r\n; kept as written\r\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\r\n"
     "\"Datapath\"=\"/home/ann/diary\"\r\n\"Winstate\"=hex(1):6f,6c,64,00\r\n",
     "Failed to set data for 'Winstate'"},
    {"new key in a hive with others", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Kept\"=hex:01,02,03\n",
     "Failed to create key \\Software\\Quillmoor\\Ostrel"},
    {"first write, no hive yet", nullptr, "Failed to create key \\Software\\Quillmoor\\Ostrel"},
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// A test name made of the case's words.
std::string CaseName(std::string words) {
  std::replace_if(
      words.begin(), words.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return words;
}

std::string StartAndFaultName(const testing::TestParamInfo<std::tuple<Start, Fault>>& info) {
  return CaseName(std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name);
}

// The part of the start's hive before the value the writes change: a write keeps it byte for byte.
void ExpectUntouchedPartKept(const Start& start, const std::string& now) {
  if (start.hive == nullptr) return;
  const std::string before(start.hive);
  const std::string untouched = before.substr(0, before.find("\"Winstate\""));
  EXPECT_EQ(now.substr(0, untouched.size()), untouched);
}

class HiveStepFaultTest : public HiveFaultTest, public testing::WithParamInterface<std::tuple<Start, Fault>> {};

TEST_P(HiveStepFaultTest, OldHiveStaysTheErrorIsRaisedAndTheNextWriteWorks) {
  const auto& [start, fault] = GetParam();
  PlantHive(start.hive);
  const std::optional<std::string> old = HiveBytes();
  {
    const FaultySteps faulty({fault});
    EXPECT_EQ(test::ErrorText([] { WriteSetting("Winstate", "new"); }), start.error);
    EXPECT_GE(faulty.hits(), 1);
  }
  // Also when only the folder sync failed: a write reported as failed must not show.
  EXPECT_EQ(HiveBytes(), old);
  EXPECT_EQ(Leftovers(), std::vector<std::string>());

  WriteSetting("Winstate", "new");
  EXPECT_EQ(ReadSetting("Winstate"), "new");
  ExpectUntouchedPartKept(start, test::ReadBytes(Hive()));
  EXPECT_EQ(Leftovers(), std::vector<std::string>());
}

TEST_P(HiveStepFaultTest, ProcessEndingAtTheStepLeavesAWholeHive) {
  const auto& [start, fault] = GetParam();
  PlantHive(start.hive);
  const std::optional<std::string> old = HiveBytes();
  static Fault ending;
  ending = fault;
  const int status = test::RunInChild(
      [](void*) {
        const FaultySteps steps({ending}, FaultySteps::Mode::kEndProcess);
        WriteSetting("Winstate", "new");
        return 1;  // the write never reached the step
      },
      nullptr);
  ASSERT_EQ(status, 0);
  if (fault.step == Step::kSyncFolder) {
    // Only the sync was left: the hive of the write that got there (the value's, or the new key's) is
    // in place, whole.
    const bool valueWrite = std::string(start.error).starts_with("Failed to set data");
    EXPECT_EQ(ReadSetting("Winstate"), valueWrite ? "new" : "(no value)");
    ExpectUntouchedPartKept(start, test::ReadBytes(Hive()));
  } else {
    EXPECT_EQ(HiveBytes(), old);
  }
  // The lock died with the process: the next write goes through, and clears away what the process left.
  WriteSetting("Datapath", "/d");
  EXPECT_EQ(ReadSetting("Datapath"), "/d");
  EXPECT_EQ(Leftovers(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Faults, HiveStepFaultTest,
                         testing::Combine(testing::ValuesIn(kStarts), testing::ValuesIn(kFaults)), StartAndFaultName);

class OpenKeyFaultTest : public HiveFaultTest, public testing::WithParamInterface<Fault> {};

// The key was open before the write and stays open after it: it must read what the hive holds.
TEST_P(OpenKeyFaultTest, FailedWriteLeavesTheOpenKeyReadingTheOldValues) {
  WriteSetting("Winstate", "old");
  regapi::Key key = 0;
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey.substr(1), regapi::kKeyAllAccess, &key), 0);
  {
    const FaultySteps faulty({GetParam()});
    EXPECT_NE(regapi::SetValue(key, "Winstate", regapi::kRegSz, "new\0"s), 0);
    EXPECT_NE(regapi::SetValue(key, "Added", regapi::kRegSz, "new\0"s), 0);
  }
  std::uint32_t type = 0;
  std::string data;
  EXPECT_EQ(regapi::QueryValueData(key, "Winstate", &type, &data), 0);
  EXPECT_EQ(data, "old\0"s);
  EXPECT_EQ(regapi::QueryValueData(key, "Added", &type, &data), regapi::kFileNotFound);
  regapi::CloseKey(key);
}

INSTANTIATE_TEST_SUITE_P(Faults, OpenKeyFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return CaseName(info.param.name); });

TEST_F(HiveFaultTest, RestoreThatFailsTooLeavesTheNewHiveAndStillReportsTheError) {
  WriteSetting("Winstate", "old");
  {
    const Fault restoreRefused{.name = "restore refused", .step = Step::kCreateTemp, .error = ENOSPC, .fromCall = 2};
    const FaultySteps faulty({{"folder sync I/O error", Step::kSyncFolder, EIO}, restoreRefused});
    EXPECT_EQ(test::ErrorText([] { WriteSetting("Winstate", "new"); }), "Failed to set data for 'Winstate'");
    EXPECT_EQ(faulty.hits(), 2);
  }
  EXPECT_EQ(ReadSetting("Winstate"), "new");
  EXPECT_EQ(Leftovers(), std::vector<std::string>());
}

// A small tmpfs on a folder of its own, unmounted again at the end of the scope.
class SmallTmpfs {
 public:
  explicit SmallTmpfs(const std::string& folder, const char* size) : folder_(folder) {
    const std::string options = std::string("size=") + size + ",mode=0700";
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    error_ = mounted_ ? 0 : errno;
  }
  ~SmallTmpfs() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool mounted() const { return mounted_; }
  std::string Why() const { return std::strerror(error_); }

 private:
  std::string folder_;
  bool mounted_ = false;
  int error_ = 0;
};

TEST_F(HiveFaultTest, FullFileSystemKeepsTheOldHiveAndTheWriteWorksOnceThereIsRoom) {
  const test::TempFolder mountPoint;
  const SmallTmpfs tmpfs(mountPoint.path().string(), "64k");
  if (!tmpfs.mounted()) {
    GTEST_SKIP() << "cannot mount a 64 KiB tmpfs on " << mountPoint.path() << " (" << tmpfs.Why()
                 << "): this test needs root with the right to mount";
  }
  test::SetEnv("XDG_CONFIG_HOME", mountPoint.path().string());  // configHome_ puts the old value back
  const std::string folder = mountPoint / "ostrel";
  const std::string hive = folder + "/" + kHiveName;
  WriteSetting("Datapath", "/home/ann/diary");
  // Room to free later: a full disk is only mended by freeing space outside the hive.
  test::WriteBytes(mountPoint / "ballast", std::string(16 * 1024, 'b'));

  const std::string bulk(1000, 'x');
  int failedAt = -1;
  for (int i = 0; i < 64 && failedAt < 0; ++i) {
    const std::string old = test::ReadBytes(hive);
    const std::string error = test::ErrorText([&] { WriteSetting("Bulk" + std::to_string(i), bulk); });
    if (error == "(no error)") continue;
    failedAt = i;
    EXPECT_EQ(error, "Failed to set data for 'Bulk" + std::to_string(i) + "'");
    EXPECT_EQ(test::ReadBytes(hive), old);
  }
  ASSERT_GE(failedAt, 1) << "the hive never filled the file system";
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{kHiveName, kLockName}));

  fs::remove(mountPoint / "ballast");
  const std::string name = "Bulk" + std::to_string(failedAt);
  WriteSetting(name, bulk);
  EXPECT_EQ(ReadSetting(name), bulk);
  EXPECT_EQ(ReadSetting("Datapath"), "/home/ann/diary");
  for (int i = 0; i < failedAt; ++i) EXPECT_EQ(ReadSetting("Bulk" + std::to_string(i)), bulk) << i;
}

}  // namespace
}  // namespace ostrel
