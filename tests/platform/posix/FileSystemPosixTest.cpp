// File-system services that rest on Linux itself: FIFOs, leases, short reads, wildcard matching.

#include <gtest/gtest.h>

#include <cctype>
#include <grp.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/posix/ReadToEnd.h"
#include "platform/posix/UniqueFd.h"
#include "platform/posix/WildcardMatch.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

TEST(FileSystemPosixTest, FifoIsRefusedAtOnce) {
  const test::TempFolder temp;
  const std::string fifo = temp / "06032026.osl";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorText([&] { ReadTextNoSharing(fifo, 100); }), "Cannot open file " + fifo);
}

// "*" and "?" are legal in Linux folder names: only the last component is a pattern, the folders are literal.
TEST(FileSystemPosixTest, WildcardsInFolderNamesAreTakenLiterally) {
  const test::TempFolder temp;
  for (const std::string folder : {"diary?", "diary*", "d*a?y"}) {
    SCOPED_TRACE(folder);
    ASSERT_TRUE(CreateFolder(temp / folder));
    test::WriteBytes(temp / folder + "/05032026.osl", "x");
    EXPECT_TRUE(FileAge(temp / folder + "/05032026.osl").has_value());
    EXPECT_TRUE(FileAge(temp / folder + "/05*.osl").has_value());
    EXPECT_FALSE(FileAge(temp / folder + "/06*.osl").has_value());
  }
  // A folder part that would match an existing folder as a pattern names no folder of its own.
  EXPECT_FALSE(FileAge(temp / "diar??" + "/05032026.osl").has_value());
  EXPECT_FALSE(FileAge(temp / "diar??" + "/05*.osl").has_value());
}

// The kernel leases a file only to its owner (or a holder of CAP_LEASE). Where it refuses, the file is
// read as usual, even while another program holds it open.
TEST(FileSystemPosixTest, FileThatMayNotBeLeasedIsReadAsUsual) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: a root-owned file is read as user 65534, who may not lease it";
  const test::TempFolder temp;
  ASSERT_EQ(chmod(temp.path().c_str(), 0755), 0);
  std::string path = temp / "05032026.osl";
  test::WriteBytes(path, "lunch\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  const test::FileHolder holder(path, false);
  const int result = test::RunInChild(
      [](void* context) {
        const std::string& file = *static_cast<const std::string*>(context);
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return 3;
        if (access(file.c_str(), R_OK) != 0) return 4;
        try {
          return ReadTextNoSharing(file, 100) == "lunch\r\n" ? 0 : 1;
        } catch (const EFOpenError&) {
          return 2;
        }
      },
      &path);
  if (result == 4) GTEST_SKIP() << "user 65534 cannot reach " << path;
  EXPECT_EQ(result, 0) << "1: other bytes, 2: \"Cannot open file\", 3: could not become user 65534";
}

// A read may return fewer bytes than asked for long before the end (FUSE, network file systems). A
// packet socket returns one packet per read, so every read here is short. Packets of 1 KiB divide every
// size the reader asks for past the first few bytes, so none is cut.
TEST(FileSystemPosixTest, ReadsGoOnPastShortReads) {
  struct Case {
    std::size_t packetSize;
    int packets;
  };
  using Reader = int (*)(int fd, std::string* out);
  const Reader wholeText = [](int fd, std::string* out) { return ReadTextUpTo(fd, std::string::npos, out); };
  const Reader wholeFile = [](int fd, std::string* out) { return ReadToEnd(fd, std::string::npos, out); };
  for (const auto& [reader, c] : {std::pair{wholeFile, Case{3, 5}}, std::pair{wholeFile, Case{1024, 40}},
                                  std::pair{wholeText, Case{3, 5}}, std::pair{wholeText, Case{1024, 40}}}) {
    SCOPED_TRACE(c.packetSize);
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    const UniqueFd readEnd(ends[0]);
    std::string sent;
    {
      const UniqueFd writer(ends[1]);
      for (int i = 0; i < c.packets; ++i) {
        const std::string packet(c.packetSize, static_cast<char>('a' + i % 26));
        ASSERT_EQ(write(writer.get(), packet.data(), packet.size()), static_cast<ssize_t>(packet.size()));
        sent += packet;
      }
    }
    std::string read;
    ASSERT_EQ(reader(readEnd.get(), &read), 0);
    EXPECT_TRUE(read == sent) << read.size() << " of " << sent.size() << " bytes";
  }
}

// The mark may come a byte at a time; the reader waits for it before it takes a NUL byte for the end.
TEST(FileSystemPosixTest, AMarkReadAByteAtATimeStillMakesUtf16) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
  const UniqueFd readEnd(ends[0]);
  {
    const UniqueFd writer(ends[1]);
    for (const char byte : std::string_view("\xFF\xFE"
                                            "a\0\x1A\x4F",
                                            6)) {
      ASSERT_EQ(write(writer.get(), &byte, 1), 1);
    }
  }
  std::string read;
  ASSERT_EQ(ReadTextUpTo(readEnd.get(), std::string::npos, &read), 0);
  EXPECT_EQ(read, "a\xE4\xBC\x9A");
}

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << "\"" << c.pattern << "\" on \"" << c.name << "\""; }

// The pattern and the name in letters, digits and "_": "*" is Star, "?" is Any.
std::string MatchCaseName(const testing::TestParamInfo<MatchCase>& info) {
  const auto spelled = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      const bool plain = std::isalnum(static_cast<unsigned char>(c));
      out += c == '*' ? "Star" : c == '?' ? "Any" : plain ? std::string(1, c) : "_";
    }
    return out;
  };
  return spelled(info.param.pattern) + "_on_" + spelled(info.param.name);
}

class WildcardTest : public testing::TestWithParam<MatchCase> {};

TEST_P(WildcardTest, Matches) {
  EXPECT_EQ(WildcardMatch(GetParam().pattern, GetParam().name), GetParam().matches)
      << GetParam().pattern << " " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, WildcardTest,
                         testing::Values(MatchCase{"05032026.osl", "05032026.osl", true},
                                         MatchCase{"0?032026.osl", "05032026.osl", true},
                                         MatchCase{"*.osl", "05032026.osl", true}, MatchCase{"*", "", true},
                                         MatchCase{"?", "", false}, MatchCase{"a*b*c", "aXbYc", true},
                                         MatchCase{"a*b", "aXbYc", false}, MatchCase{"*a", "aaa", true},
                                         MatchCase{"0503*", "0503", true}, MatchCase{"[0]*", "0", false},
                                         MatchCase{"*.OSL", "x.osl", false}),
                         MatchCaseName);

}  // namespace
}  // namespace ostrel
