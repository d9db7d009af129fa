// The settings store on the current user's registry.

#include <gtest/gtest.h>

#include "appointments/SettingsStore.h"
#include "platform/RegistryApi.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/SettingsValues.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

using test::RegValue;

class SettingsStoreTest : public testing::Test {
 protected:
  test::ConfigHomeScope configHome_;
};

// Not even "Software", the first part of the path, may exist after the read.
TEST_F(SettingsStoreTest, MissingKeyIsNotFoundAndIsNotCreated) {
  const DataFolderSetting setting = ReadDataFolder();
  EXPECT_FALSE(setting.found);
  EXPECT_EQ(setting.folder, "");
  regapi::Key key = 0;
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, "Software", regapi::kKeyRead, &key), regapi::kFileNotFound);
}

// When fails is set, folder holds the expected message instead of a folder.
struct StoredCase {
  const char* label;
  std::uint32_t type;
  std::string data;
  std::string folder;  // or the error text
  bool fails = false;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.label; }

// Reuses the settings fixture, which is already a testing::Test, so the parameter comes from the
// interface class rather than from TestWithParam.
class ReadDataFolderTest : public SettingsStoreTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(ReadDataFolderTest, ReadsWhatIsStored) {
  const StoredCase& c = GetParam();
  test::PlantSetting("Datapath", c.type, c.data);
  if (c.fails) {
    EXPECT_EQ(test::ErrorText([] { ReadDataFolder(); }), c.folder);
    return;
  }
  const DataFolderSetting setting = ReadDataFolder();
  EXPECT_TRUE(setting.found);
  EXPECT_EQ(setting.folder, c.folder);
}

// A value without bytes reads as empty whatever its type, so a dword of zero bytes passes where
// one of four bytes is refused. Text stops at the first NUL, and the expandable type comes back
// with %HOME% left as written. Binary data is refused by its type even where its bytes would pass
// as text.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadDataFolderTest,
    testing::Values(StoredCase{"text", regapi::kRegSz, "/home/ann/diary\0"s, "/home/ann/diary"},
                    StoredCase{"oneNul", regapi::kRegSz, "\0"s, ""}, StoredCase{"zeroBytes", regapi::kRegSz, "", ""},
                    StoredCase{"zeroBytesOfOtherType", regapi::kRegDword, "", ""},
                    StoredCase{"expandUnexpanded", regapi::kRegExpandSz, "%HOME%/diary\0"s, "%HOME%/diary"},
                    StoredCase{"nulCuts", regapi::kRegSz, "/a\0/b\0"s, "/a"},
                    StoredCase{"dword", regapi::kRegDword, "\1\0\0\0"s, "Invalid data type for 'Datapath'", true},
                    StoredCase{"binary", regapi::kRegBinary, "/a", "Invalid data type for 'Datapath'", true},
                    StoredCase{"multi", regapi::kRegMultiSz, "/a\0\0"s, "Invalid data type for 'Datapath'", true}),
    [](const auto& info) { return std::string(info.param.label); });

// found speaks of the key, not of the value: writing the window state alone is enough to make it
// true.
TEST_F(SettingsStoreTest, KeyWithoutDatapathIsFoundAndEmpty) {
  WriteWindowState(1);
  const DataFolderSetting setting = ReadDataFolder();
  EXPECT_TRUE(setting.found);
  EXPECT_EQ(setting.folder, "");
}

// An empty folder is stored as a single NUL rather than removed, and the number as four
// little-endian bytes. Rewriting the folder after the window state must leave the latter in place.
TEST_F(SettingsStoreTest, WritesStoreExactBytesAndKeepEachOther) {
  WriteDataFolder("/home/ann/diary");
  WriteWindowState(2);
  WriteDataFolder("");
  EXPECT_EQ(test::StoredSetting("Datapath"), (RegValue{regapi::kRegSz, "\0"s}));
  EXPECT_EQ(test::StoredSetting("Winstate"), (RegValue{regapi::kRegDword, "\2\0\0\0"s}));
  EXPECT_TRUE(ReadDataFolder().found);
}

// Compares the full dump, so any extra value or key would show. The parent keys appear as entries
// of their own, without values.
TEST_F(SettingsStoreTest, WriteWindowStateCreatesTheKeyWithThatValueOnly) {
  WriteWindowState(2);
  EXPECT_EQ(test::CurrentUserText(),
            "REGEDIT4\n\n"
            "[HKEY_CURRENT_USER\\Software]\n\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor]\n\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n"
            "\"Winstate\"=dword:00000002\n");
}

TEST_F(SettingsStoreTest, ReadOnlyKeyReadsButRefusesWrites) {
  WriteDataFolder("/home/ann/diary");
  const std::string before = test::CurrentUserText();
  DataFolderSetting setting;
  std::string createError;
  std::string dataError;
  {
    // The key is read-only just within this block. Results are kept in variables and checked after
    // it.
    const test::ReadOnlySettingsKey readOnly;
    setting = ReadDataFolder();
    createError = test::ErrorText([] { WriteWindowState(1); });
    dataError = test::ErrorText([] { WriteDataFolder("/x"); });
  }
  EXPECT_TRUE(setting.found);
  EXPECT_EQ(setting.folder, "/home/ann/diary");
  // Both writes already fail at creating the key, which asks for full access, so the message names
  // the key and not the value.
  EXPECT_EQ(createError, "Failed to create key \\Software\\Quillmoor\\Ostrel");
  EXPECT_EQ(dataError, "Failed to create key \\Software\\Quillmoor\\Ostrel");
  EXPECT_EQ(test::CurrentUserText(), before);
}

}  // namespace
}  // namespace ostrel
