// TRegistry on the current user's registry (the hive file on Linux).

#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/SettingsValues.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

// The leading backslash is for TRegistry; the regapi calls below name the same key from
// kCurrentUser without it, hence their substr(1).
const std::string kKey = "\\Software\\Quillmoor\\Ostrel";

using test::PlantSetting;
using test::RegValue;
using test::StoredSetting;

class RegistryTest : public testing::Test {
 protected:
  // Some tests expect even "Software" to be absent, so each has to start from an empty registry.
  // As a fixture member this outlives the TRegistry objects local to a test body.
  test::ConfigHomeScope configHome_;
};

struct StringCase {
  const char* label;
  std::uint32_t type;
  // Raw bytes, with the terminating NUL spelled out where there is one; the "s" suffix keeps
  // embedded NULs that a plain literal would lose.
  std::string stored;
  std::string read;  // or the error text
  bool fails;
};

void PrintTo(const StringCase& c, std::ostream* out) { *out << c.label; }

// RegistryTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReadStringTest : public RegistryTest, public testing::WithParamInterface<StringCase> {};

TEST_P(ReadStringTest, TakesTextAsStoredOrNamesTheValue) {
  const StringCase& c = GetParam();
  // OpenKey creates nothing, so the planting also provides the key that is opened next.
  PlantSetting("Datapath", c.type, c.stored);
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(kKey));
  if (c.fails) {
    EXPECT_EQ(test::ErrorText([&] { registry.ReadString("Datapath"); }), c.read);
  } else {
    EXPECT_EQ(registry.ReadString("Datapath"), c.read);
  }
}

// "nulCuts" stores the six bytes "/a", NUL, "/b", NUL and reads "/a": the text ends at the first
// NUL, or at the end of the data if there is none. Labels become test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Types, ReadStringTest,
    testing::Values(StringCase{"sz", regapi::kRegSz, "/home/ann/diary\0"s, "/home/ann/diary", false},
                    StringCase{"expandUnexpanded", regapi::kRegExpandSz, "%HOME%\\diary\0"s, "%HOME%\\diary", false},
                    StringCase{"nulCuts", regapi::kRegSz, "/a\0/b\0"s, "/a", false},
                    StringCase{"noTerminator", regapi::kRegSz, "/a", "/a", false},
                    StringCase{"bytesAsTheyAre", regapi::kRegSz, "C:\\Dag\xE9\xF1\0"s, "C:\\Dag\xE9\xF1", false},
                    StringCase{"dword", regapi::kRegDword, "\1\0\0\0"s, "Invalid data type for 'Datapath'", true},
                    StringCase{"binary", regapi::kRegBinary, "ab", "Invalid data type for 'Datapath'", true},
                    StringCase{"multiSz", regapi::kRegMultiSz, "a\0b\0\0"s, "Invalid data type for 'Datapath'", true},
                    StringCase{"none", regapi::kRegNone, "a", "Invalid data type for 'Datapath'", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RegistryTest, MissingValueHasNoSizeAndFailsToRead) {
  // Another value makes the key exist, so the failures below come from the missing value and not
  // from the key.
  PlantSetting("Other", regapi::kRegSz, "x"s + '\0');
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(kKey));
  EXPECT_EQ(registry.GetDataSize("Datapath"), -1);
  EXPECT_EQ(test::ErrorText([&] { registry.ReadString("Datapath"); }), "Failed to get data for 'Datapath'");
}

TEST_F(RegistryTest, OpeningAMissingKeyCreatesNothing) {
  {
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(kKey));
    EXPECT_FALSE(registry.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(registry.HasCurrentKey());
  }
  regapi::Key key = 0;
  // Creating the path would have left its first part behind, so looking for "Software" alone is
  // enough.
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, "Software", regapi::kKeyRead, &key), regapi::kFileNotFound);
}

TEST_F(RegistryTest, CreateKeyMakesParentsAndKeepsAnExistingKey) {
  // This value would be gone if CreateKey replaced a key that is already there.
  PlantSetting("Winstate", regapi::kRegDword, "\2\0\0\0"s);
  TRegistry registry;
  registry.CreateKey(kKey);
  EXPECT_FALSE(registry.HasCurrentKey());  // the created key is closed at once
  registry.CreateKey("\\Software\\Other\\Deeper");
  EXPECT_TRUE(registry.OpenKeyReadOnly("\\Software\\Other"));
  EXPECT_EQ(StoredSetting("Winstate").data, "\2\0\0\0"s);
}

TEST_F(RegistryTest, WritesStoreExactBytesAndTypes) {
  TRegistry registry;
  registry.CreateKey(kKey);
  ASSERT_TRUE(registry.OpenKey(kKey));
  registry.WriteString("Datapath", "");
  registry.WriteInteger("Winstate", 0x01020304);
  registry.WriteInteger("Negative", -2);
  // An empty string is stored as its terminator alone, which is why its size below is 1 and not 0.
  // Integers are stored low byte first: 0x01020304 becomes 4, 3, 2, 1, and -2, which is
  // 0xFFFFFFFE, becomes FE FF FF FF.
  EXPECT_EQ(StoredSetting("Datapath"), (RegValue{regapi::kRegSz, "\0"s}));
  EXPECT_EQ(StoredSetting("Winstate"), (RegValue{regapi::kRegDword, "\4\3\2\1"s}));
  EXPECT_EQ(StoredSetting("Negative"), (RegValue{regapi::kRegDword, "\xFE\xFF\xFF\xFF"s}));
  EXPECT_EQ(registry.GetDataSize("Datapath"), 1);
}

TEST_F(RegistryTest, NamesMatchWithoutRegardToCase) {
  PlantSetting("DATAPATH", regapi::kRegSz, "/x"s + '\0');
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\software\\QUILLMOOR\\ostrel"));
  EXPECT_EQ(registry.ReadString("Datapath"), "/x");
  registry.CloseKey();
  ASSERT_TRUE(registry.OpenKey(kKey));
  // A third spelling must reach the value planted as "DATAPATH" and replace its text.
  registry.WriteString("datapath", "/y");
  EXPECT_EQ(StoredSetting("Datapath").data, "/y"s + '\0');
}

// Here the refusal comes from how the key was opened, not from rights on the key itself.
TEST_F(RegistryTest, ReadOnlyKeyRefusesWrites) {
  PlantSetting("Datapath", regapi::kRegSz, "/x"s + '\0');
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
  EXPECT_EQ(test::ErrorText([&] { registry.WriteString("Datapath", "/y"); }), "Failed to set data for 'Datapath'");
  EXPECT_EQ(StoredSetting("Datapath").data, "/x"s + '\0');
}

TEST_F(RegistryTest, KeyWithReadRightsOnlyOpensForReadingAndRefusesFullAccess) {
  PlantSetting("Datapath", regapi::kRegSz, "/x"s + '\0');
  // Comes after the planting, which has to write to the key.
  const test::ReadOnlySettingsKey readOnly;
  regapi::Key key = 0;
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey.substr(1), regapi::kKeyAllAccess, &key), regapi::kAccessDenied);
  // Creating a key that exists opens it, so this must not be a way round the refusal above.
  EXPECT_EQ(regapi::CreateKey(regapi::kCurrentUser, kKey.substr(1), regapi::kKeyAllAccess, &key),
            regapi::kAccessDenied);
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, kKey.substr(1), regapi::kKeyRead, &key), regapi::kSuccess);
  EXPECT_EQ(regapi::SetValue(key, "Datapath", regapi::kRegSz, "/y"s + '\0'), regapi::kAccessDenied);
  regapi::CloseKey(key);
  EXPECT_EQ(StoredSetting("Datapath").data, "/x"s + '\0');
}

}  // namespace
}  // namespace ostrel
