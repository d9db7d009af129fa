// File-system services that rest on Linux itself: FIFOs, short reads, wildcard matching.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/posix/ReadToEnd.h"
#include "platform/posix/UniqueFd.h"
#include "platform/posix/WildcardMatch.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

TEST(FileSystemPosixTest, FifoIsRefusedAtOnce) {
  const test::TempFolder temp;
  const std::string fifo = temp / "06032026.osl";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(fifo); }), "Cannot open file " + fifo);
}

// A read may return fewer bytes than asked for long before the end (FUSE, network file systems). A
// packet socket returns one packet per read, so every read here is short. Packets of 1 KiB divide every
// size the reader asks for past the first few bytes, so none is cut.
TEST(FileSystemPosixTest, ReadToEndGoesOnPastShortReads) {
  struct Case {
    std::size_t packetSize;
    int packets;
  };
  for (const Case c : {Case{3, 5}, Case{1024, 40}}) {  // within the first read's buffer, and past it
    SCOPED_TRACE(c.packetSize);
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    const UniqueFd reader(ends[0]);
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
    ASSERT_EQ(ReadToEnd(reader.get(), &read), 0);
    EXPECT_TRUE(read == sent) << read.size() << " of " << sent.size() << " bytes";
  }
}

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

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
                                         MatchCase{"*.OSL", "x.osl", false}));

}  // namespace
}  // namespace ostrel
