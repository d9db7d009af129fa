// What others may put where the hive and its lock file live: links planted by another user for a root run, things
// that are no regular file, files that cannot be read, and files far larger than any hive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Registry.h"
#include "platform/posix/HiveFile.h"
#include "platform/posix/HiveWriteSteps.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

const std::string kKey = "Software\\Quillmoor\\Ostrel";
constexpr uid_t kUser = 4321;
constexpr gid_t kGroup = 4322;
const std::string kHive = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=\"/d\"\n";

long SetOne() {
  regapi::Key key = 0;
  if (const long error = regapi::CreateKey(regapi::kCurrentUser, kKey, regapi::kKeyAllAccess, &key)) return error;
  const long error = regapi::SetValue(key, "Datapath", regapi::kRegSz, "/e\0"s);
  regapi::CloseKey(key);
  return error;
}

long OpenForReading() {
  regapi::Key key = 0;
  const long error = regapi::OpenKey(regapi::kCurrentUser, kKey, regapi::kKeyRead, &key);
  regapi::CloseKey(key);
  return error;
}

// The errors a settings read and a settings write raise, each in a child process of its own that gets five seconds
// and a gigabyte more memory than it has: a reader that blocks or reads on without a bound fails instead of holding the
// test or the machine.
struct Outcome {
  std::string read;
  std::string write;
};

std::string ErrorInChild(long (*action)()) {
  int ends[2];
  if (pipe(ends) != 0) return "(no pipe)";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    alarm(5);
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    const rlim_t most = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1ull << 30);
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
    const std::string text = test::ErrorText([&] { action(); });
    (void)!write(ends[1], text.data(), text.size());
    _exit(0);
  }
  close(ends[1]);
  std::string text;
  char buffer[256];
  ssize_t got;
  while ((got = read(ends[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? text : "(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
}

Outcome Try() { return Outcome{ErrorInChild(OpenForReading), ErrorInChild(SetOne)}; }

class HiveForeignFilesTest : public testing::Test {
 protected:
  std::string Hive() const { return configHome_.HivePath(); }
  std::string Lock() const { return Hive() + ".lock"; }
  std::string Folder() const { return fs::path(Hive()).parent_path().string(); }
  std::string Home() const { return fs::path(Folder()).parent_path().string(); }
  void PlantHive(const std::string& text) const {
    fs::create_directories(Folder());
    test::WriteBytes(Hive(), text);
  }
  // The settings of another user, as root meets them running for that user (sudo -E). Run as anyone else, the
  // settings are that user's own already.
  void GiveSettingsToTheUser() const {
    if (geteuid() != 0) return;
    for (const std::string& path : {Home(), Folder(), Hive()}) {
      if (lchown(path.c_str(), kUser, kGroup) != 0 && errno != ENOENT) FAIL() << path;
    }
  }

  test::ConfigHomeScope configHome_;
};

struct Owned {
  uid_t user;
  gid_t group;
  bool operator==(const Owned&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Owned& owned) { return out << owned.user << ":" << owned.group; }

Owned OwnerOf(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return Owned{~0u, ~0u};
  return Owned{info.st_uid, info.st_gid};
}

// The lock file is Ostrel's own: a link there (to a root-only file, or dangling into root's folder), a FIFO or a
// folder is refused at once, naming it, and nothing is followed, made or given away.
TEST_F(HiveForeignFilesTest, ALockFileThatIsNoRegularFileIsRefusedAtOnce) {
  const test::TempFolder rootsFolder;
  const std::string secret = rootsFolder / "secret";
  const std::string notThere = rootsFolder / "nologin";
  const std::vector<std::pair<const char*, std::function<void()>>> plants = {
      {"link to a root-only file", [&] { fs::create_symlink(secret, Lock()); }},
      {"dangling link into root's folder", [&] { fs::create_symlink(notThere, Lock()); }},
      {"FIFO", [&] { ASSERT_EQ(mkfifo(Lock().c_str(), 0600), 0); }},
      {"folder", [&] { fs::create_directory(Lock()); }},
  };
  for (const auto& [name, plant] : plants) {
    SCOPED_TRACE(name);
    fs::remove_all(Folder());
    test::WriteBytes(secret, "root:secret\n");
    ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
    PlantHive(kHive);
    plant();
    GiveSettingsToTheUser();
    EXPECT_EQ(ErrorInChild(SetOne), "Settings lock file " + Lock() + " is not a regular file");
    EXPECT_EQ(test::ReadBytes(Hive()), kHive);
    EXPECT_EQ(OwnerOf(secret), (Owned{geteuid(), getegid()}));
    EXPECT_EQ(test::ReadBytes(secret), "root:secret\n");
    EXPECT_FALSE(fs::exists(notThere));
  }
}

// Run as root for a user, only what the run makes is given to the user: a lock file of another owner (left by an
// older version run as root) stays as it is, and the user is told which file stops their writes.
TEST_F(HiveForeignFilesTest, RootGivesAwayOnlyTheLockFileItMade) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: only root writes another user's settings";
  PlantHive(kHive);
  GiveSettingsToTheUser();
  ASSERT_EQ(SetOne(), 0);
  EXPECT_EQ(OwnerOf(Lock()), (Owned{kUser, kGroup}));

  ASSERT_EQ(chown(Lock().c_str(), 0, 0), 0);
  ASSERT_EQ(SetOne(), 0);
  EXPECT_EQ(OwnerOf(Lock()), (Owned{0, 0}));
  EXPECT_EQ(OwnerOf(Hive()), (Owned{kUser, kGroup}));

  static std::string refused;
  refused = "Settings lock file " + Lock() + " cannot be opened: Permission denied";
  const auto asTheUser = [](void* expected) {
    if (setgid(kGroup) != 0 || setuid(kUser) != 0) return 2;
    return ErrorInChild(SetOne) == *static_cast<const std::string*>(expected) ? 0 : 1;
  };
  EXPECT_EQ(test::RunInChild(asTheUser, &refused), 0);
  ASSERT_EQ(unlink(Lock().c_str()), 0);
  static std::string noError = "(no error)";
  EXPECT_EQ(test::RunInChild(asTheUser, &noError), 0);
}

struct LinkCase {
  const char* name;
  bool linkIsTheUsers;    // else root's, the user Ostrel runs as
  bool folderIsTheUsers;  // the folder holding the link
};

// Run as root, a hive link that another user owns, or that sits in another user's folder, could lead root's write
// anywhere (a link to /etc/nologin stops every login): it is not followed, and named.
TEST_F(HiveForeignFilesTest, RootFollowsNoHiveLinkAnotherUserCouldHavePlanted) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: a link of another user";
  const test::TempFolder rootsFolder;
  const std::string target = rootsFolder / "nologin";
  const std::string dotfiles = Home() + "/dotfiles";
  for (const LinkCase& c : {LinkCase{"the user's link in the user's folder", true, true},
                            LinkCase{"root's link in the user's folder", false, true},
                            LinkCase{"the user's link in root's folder", true, false}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Folder());
    fs::remove_all(dotfiles);
    fs::create_directories(Folder());
    fs::create_directories(dotfiles);
    // The hive links to a link in dotfiles, which leads out to root's folder.
    fs::create_symlink(dotfiles + "/ostrel.reg", Hive());
    fs::create_symlink(target, dotfiles + "/ostrel.reg");
    if (c.folderIsTheUsers) {
      ASSERT_EQ(lchown(dotfiles.c_str(), kUser, kGroup), 0);
    }
    if (c.linkIsTheUsers) {
      ASSERT_EQ(lchown((dotfiles + "/ostrel.reg").c_str(), kUser, kGroup), 0);
    }
    const std::string expected =
        "Settings file link " + dotfiles + "/ostrel.reg is not followed: it or its folder belongs to another user";
    EXPECT_EQ(ErrorInChild(OpenForReading), expected);
    EXPECT_EQ(ErrorInChild(SetOne), expected);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target + ".lock"));
  }
}

// A root run on a user's settings, laid out as on a real system: the user's home in a folder of root's, with their
// settings under ~/.config, beside a folder of root's and another user's settings.
struct Homes {
  explicit Homes(const test::TempFolder& base)
      : home(base / "home"), config(home + "/.config"), roots(base / "roots"), others(base / "other") {}
  std::string home, config, roots, others;
};

struct FolderLinkCase {
  const char* name;
  std::function<void(const Homes&)> plant;
  // Where the written hive is, under the base folder; nothing when the write is refused naming refusedLink.
  const char* hiveAt;
  const char* refusedLink;
  const char* reason;
  bool leadsNowhere = false;  // a refused link's target is not there: a read finds no settings
};

constexpr uid_t kOtherUser = 4323;

void Plant(const std::string& link, const std::string& target, uid_t owner) {
  fs::create_symlink(target, link);
  ASSERT_EQ(lchown(link.c_str(), owner, kGroup), 0);
}

void MakeFolderOf(const std::string& folder, uid_t owner) {
  fs::create_directories(folder);
  ASSERT_EQ(chown(folder.c_str(), owner, kGroup), 0);
}

// Every entry under folder, with its owner and, for a file, its text.
std::string Listing(const std::string& folder) {
  std::string listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    const Owned owner = OwnerOf(path);
    listing += path + " " + std::to_string(owner.user) + "\n";
    if (entry.is_regular_file()) listing += test::ReadBytes(path);
  }
  return listing;
}

// The user owns the path from their home down and could put a link anywhere in it; root follows one of the user's
// links only when it leads to the user's own folder, so nothing of root's or another user's is read, made or
// rewritten through it. The user's own plain folders, and a dotfile manager's link to the user's folder, work.
TEST_F(HiveForeignFilesTest, RootFollowsNoSettingsFolderLinkOutOfTheUsersOwnFolders) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the folders of another user";
  const std::vector<FolderLinkCase> cases = {
      {"the user's own plain folders", [](const Homes& h) { MakeFolderOf(h.config + "/ostrel", kUser); },
       "home/.config/ostrel", nullptr, nullptr},
      {"the home a link of root's, as /home is on some systems",
       [](const Homes& h) {
         fs::rename(h.home, h.home + "-real");
         Plant(h.home, h.home + "-real", 0);
       },
       "home-real/.config/ostrel", nullptr, nullptr},
      {"~/.config the user's link to the user's folder",
       [](const Homes& h) {
         MakeFolderOf(h.home + "/dotfiles/config", kUser);
         Plant(h.config, h.home + "/dotfiles/config", kUser);
       },
       "home/dotfiles/config/ostrel", nullptr, nullptr},
      {"~/.config the user's relative link to a folder of the user's still to be made",
       [](const Homes& h) {
         MakeFolderOf(h.home + "/dotfiles", kUser);
         Plant(h.config, "dotfiles/config", kUser);
       },
       "home/dotfiles/config/ostrel", nullptr, nullptr},
      {"~/.config the user's link to a folder of root's", [](const Homes& h) { Plant(h.config, h.roots, kUser); },
       nullptr, "home/.config", "it leads to a folder of another user"},
      {"~/.config the user's link up and out of the home", [](const Homes& h) { Plant(h.config, "../roots", kUser); },
       nullptr, "home/.config", "it leads to a folder of another user"},
      {"the settings folder the user's link to another user's settings",
       [](const Homes& h) {
         MakeFolderOf(h.config, kUser);
         Plant(h.config + "/ostrel", h.others + "/ostrel", kUser);
       },
       nullptr, "home/.config/ostrel", "it leads to a folder of another user"},
      {"the settings folder the user's link to a folder still to be made in root's folder",
       [](const Homes& h) {
         MakeFolderOf(h.config, kUser);
         Plant(h.config + "/ostrel", h.roots + "/ostrel", kUser);
       },
       nullptr, "home/.config/ostrel", "it leads to a folder of another user", true},
      {"the settings folder another user's link in the user's folder",
       [](const Homes& h) {
         MakeFolderOf(h.config, kUser);
         Plant(h.config + "/ostrel", h.others + "/ostrel", kOtherUser);
       },
       nullptr, "home/.config/ostrel", "it or its folder belongs to another user"},
  };
  for (const FolderLinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TempFolder base;
    const Homes homes(base);
    MakeFolderOf(homes.home, kUser);
    fs::create_directories(homes.roots);
    MakeFolderOf(homes.others + "/ostrel", kOtherUser);
    test::WriteBytes(homes.others + "/ostrel/HKEY_CURRENT_USER.reg", kHive);
    ASSERT_EQ(chown((homes.others + "/ostrel/HKEY_CURRENT_USER.reg").c_str(), kOtherUser, kGroup), 0);
    c.plant(homes);
    test::SetEnv("XDG_CONFIG_HOME", homes.config);
    const std::string before = Listing(homes.roots) + Listing(homes.others);

    const std::string read = ErrorInChild(OpenForReading);
    const std::string write = ErrorInChild(SetOne);

    EXPECT_EQ(Listing(homes.roots) + Listing(homes.others), before);
    if (c.hiveAt != nullptr) {
      EXPECT_EQ(write, "(no error)");
      const std::string folder = base / c.hiveAt;
      EXPECT_EQ(OwnerOf(folder), (Owned{kUser, kGroup}));
      EXPECT_EQ(OwnerOf(folder + "/HKEY_CURRENT_USER.reg"), (Owned{kUser, kGroup}));
      EXPECT_EQ(OwnerOf(folder + "/HKEY_CURRENT_USER.reg.lock"), (Owned{kUser, kGroup}));
      EXPECT_EQ(read, "(no error)");
    } else {
      const std::string refused = "Settings folder link " + (base / c.refusedLink) + " is not followed: " + c.reason;
      EXPECT_EQ(read, c.leadsNowhere ? "(no error)" : refused);
      EXPECT_EQ(write, refused);
    }
  }
}

// While a write holds the lock, the settings folder is swapped for a link to another user's settings folder, as a
// user racing a root run would: the rest of the write (the read, the temporary file, the rename) stays in the folder
// that was checked.
class SwapBeforeLocking : public hive::WriteSteps {
 public:
  SwapBeforeLocking(std::string folder, std::string target)
      : folder_(std::move(folder)), target_(std::move(target)), before_(Listing(target_)) {
    hive::SetWriteSteps(this);
  }
  ~SwapBeforeLocking() override { hive::SetWriteSteps(nullptr); }
  SwapBeforeLocking(const SwapBeforeLocking&) = delete;
  SwapBeforeLocking& operator=(const SwapBeforeLocking&) = delete;

  int Lock(int fd) override {
    fs::rename(folder_, folder_ + "-moved");
    fs::create_symlink(target_, folder_);
    return WriteSteps::Lock(fd);
  }
  // The child that writes has nothing to tell its errors to but its end.
  int Flush(int fd) override {
    if (Listing(target_) != before_) _exit(1);
    return WriteSteps::Flush(fd);
  }

 private:
  std::string folder_;
  std::string target_;
  std::string before_;
};

TEST_F(HiveForeignFilesTest, AFolderSwappedForALinkDuringAWriteIsNotFollowed) {
  const test::TempFolder others;
  test::WriteBytes(others / "HKEY_CURRENT_USER.reg", kHive);
  const std::string before = Listing(others.path().string());
  PlantHive(kHive);
  GiveSettingsToTheUser();
  {
    const SwapBeforeLocking swap(Folder(), others.path().string());
    EXPECT_EQ(ErrorInChild(SetOne), "(no error)");
  }
  EXPECT_EQ(Listing(others.path().string()), before);
  EXPECT_NE(test::ReadBytes(Folder() + "-moved/HKEY_CURRENT_USER.reg").find("\"Datapath\"=\"/e\""), std::string::npos);
}

struct UnreadableCase {
  const char* name;
  const char* reason;
  std::function<void(const std::string& hive)> make;
};

// A settings file that is there but cannot be read is reported with its reason: taking it for no settings would
// quietly show the day files of whatever folder Ostrel was started in.
TEST_F(HiveForeignFilesTest, AHiveThatCannotBeReadIsAnErrorNamingIt) {
  const std::vector<UnreadableCase> cases = {
      {"links in a loop", "Too many levels of symbolic links",
       [](const std::string& hive) {
         fs::create_symlink("other.reg", hive);
         fs::create_symlink("HKEY_CURRENT_USER.reg", fs::path(hive).replace_filename("other.reg"));
       }},
      {"the config folder is a file", "Not a directory",
       [](const std::string& hive) {
         const std::string folder = fs::path(hive).parent_path().string();
         fs::remove(folder);
         test::WriteBytes(folder, "");
       }},
      {"no permission", "Permission denied",
       [](const std::string& hive) {
         test::WriteBytes(hive, kHive);
         ASSERT_EQ(chmod(hive.c_str(), 0), 0);
       }},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    c.make(Hive());
    const std::string expected = "Settings file " + Hive() + " cannot be read: " + c.reason;
    if (geteuid() == 0 && std::string(c.reason) == "Permission denied") {
      // Root reads every file: the user meets this one.
      GiveSettingsToTheUser();
      static std::string expectedByTheUser;
      expectedByTheUser = expected;
      EXPECT_EQ(test::RunInChild(
                    [](void*) {
                      if (setgid(kGroup) != 0 || setuid(kUser) != 0) return 2;
                      return ErrorInChild(OpenForReading) == expectedByTheUser ? 0 : 1;
                    },
                    nullptr),
                0);
      continue;
    }
    const Outcome outcome = Try();
    EXPECT_EQ(outcome.read, expected);
    EXPECT_EQ(outcome.write, expected);
  }
}

TEST_F(HiveForeignFilesTest, ConfigHomeThatIsAFileIsAnErrorNamingTheHive) {
  const test::TempFolder elsewhere;
  const std::string file = elsewhere / "config";
  test::WriteBytes(file, "");
  test::SetEnv("XDG_CONFIG_HOME", file);
  const std::string expected =
      "Settings file " + file + "/ostrel/HKEY_CURRENT_USER.reg cannot be read: Not a directory";
  const Outcome outcome = Try();
  EXPECT_EQ(outcome.read, expected);
  EXPECT_EQ(outcome.write, expected);
}

struct LargeCase {
  const char* name;
  std::function<void(const std::string& hive)> make;
  const char* error;  // nullptr: read and written as any hive
};

// A hive kept by hand is a few hundred bytes. One up to the bound is a hive like any other; a larger one, whatever
// its size claims, is refused naming it, read no further than one byte past the bound, and left alone.
TEST_F(HiveForeignFilesTest, AHiveLargerThanTheBoundIsRefusedAndLeftAlone) {
  const auto padded = [](std::size_t size) {
    return [size](const std::string& hive) {
      test::WriteBytes(hive, kHive + ";" + std::string(size - kHive.size() - 2, 'x') + "\n");
    };
  };
  const std::string tooLarge = "Settings file " + Hive() + " is larger than 1 MiB";
  const std::vector<LargeCase> cases = {
      {"at the bound", padded(hive::HiveFile::kLargestHive), nullptr},
      {"one byte beyond", padded(hive::HiveFile::kLargestHive + 1), "large"},
      {"sparse, a gigabyte", [](const std::string& hive) { ASSERT_EQ(truncate(hive.c_str(), 1ll << 30), 0); }, "large"},
      {"linked to /proc/self/pagemap, whose size reads 0",
       [](const std::string& hive) {
         fs::remove(hive);
         fs::create_symlink("/proc/self/pagemap", hive);
       },
       "large"},
      {"linked to /dev/zero",
       [](const std::string& hive) {
         fs::remove(hive);
         fs::create_symlink("/dev/zero", hive);
       },
       "device"},
  };
  for (const LargeCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Folder());
    PlantHive("");
    c.make(Hive());
    struct stat before;
    ASSERT_EQ(stat(Hive().c_str(), &before), 0);
    const Outcome outcome = Try();
    const std::string expected = c.error == nullptr ? "(no error)"
                                 : std::string(c.error) == "large"
                                     ? tooLarge
                                     : "Settings file " + Hive() + " is not a regular file";
    EXPECT_EQ(outcome.read, expected);
    EXPECT_EQ(outcome.write, expected);
    struct stat after;
    ASSERT_EQ(stat(Hive().c_str(), &after), 0);
    if (c.error != nullptr) {
      EXPECT_EQ(after.st_size, before.st_size);
      EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
      EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    } else {
      EXPECT_NE(test::ReadBytes(Hive()).find("\"Datapath\"=\"/e\""), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ostrel
