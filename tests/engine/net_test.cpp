/*
 * Runs Fetch against a local content server and against file addresses, and checks the helpers
 * that read and write addresses. The fixture puts an eight-byte file into the folder that the
 * server serves; a test then sets a fault for a name, starts a fetch and looks at its error, body,
 * progress or duration. Where no RunUntil comes before Error() or Text(), those calls have to wait
 * for the fetch to end. The Url tests use neither server nor files.
 */
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/assets/files.h"
#include "engine/net/fetch.h"
#include "engine/net/url.h"
#include "support/content_server.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;
using testing_support::ContentServer;
using Fault = ContentServer::Fault;

// The order of construction matters: dataFolder belongs to the base class, so it exists when the
// server takes its path, and url is built from the server. The file is written last, in the
// constructor's body.
class FetchTest : public testing_support::EngineTest {
 protected:
  // ReplaceFile returns an error, so a false result means that the file was written.
  FetchTest() { EXPECT_FALSE(ReplaceFile(dataFolder.Path() / "file", AsBytes("12345678"))); }

  testing_support::ContentServer server{dataFolder.Path()};
  const std::string url = server.Url() + "file";
};

TEST_F(FetchTest, FastGameTimeDoesNotOutrunASlowServer) {
  server.SetFault("file", Fault::Stall);
  const Fetch fetch(url);
  // A progress of 0.5 is four of the eight bytes. Stopping on IsDone() as well lets a fetch that
  // gave up too early fail at the next line and not at RunUntil's own limit.
  ASSERT_TRUE(RunUntil([&] { return fetch.IsDone() || fetch.Progress() == 0.5f; }));
  EXPECT_FALSE(fetch.IsDone());

  // Joined when the test ends, before fetch and the fixture's server are destroyed, so its
  // captured reference stays valid.
  const std::jthread later([&] {
    std::this_thread::sleep_for(300ms);
    server.SetFault("file", Fault::None);
  });
  ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
  EXPECT_EQ(fetch.Text(), "12345678");
}

TEST_F(FetchTest, GivesUpOnASilentServer) {
  server.SetFault("file", Fault::Stall);
  // Nobody asks this one for its result. It is destroyed with the server still stalled, and that
  // must not hang the test.
  const Fetch abandoned(url);
  const Fetch fetch(url, 200ms);
  EXPECT_THAT(fetch.Error(), HasSubstr("No answer"));
  EXPECT_THAT(fetch.Body(), IsEmpty());
}

// Each byte comes long before the stall limit, and the whole body only after this test's own bound.
TEST_F(FetchTest, GivesUpOnAServerThatTrickles) {
  constexpr int kBytes = 50;
  ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "trickled", Bytes(kBytes, 'x')));
  server.SetFault("trickled", Fault::Trickle);
  const auto start = std::chrono::steady_clock::now();
  const Fetch fetch(server.Url() + "trickled", 1s);
  EXPECT_THAT(fetch.Error(), HasSubstr("too slow"));
  EXPECT_THAT(fetch.Body(), IsEmpty());
  // The whole body would take 50 gaps, so an earlier end shows that the fetch judged the pace and
  // did not read to the last byte.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kBytes * ContentServer::kTrickleGap);
}

TEST_F(FetchTest, SpeaksOnlyItsProtocols) {
  // The server sends the fetch on to a file address. Such an address is accepted when given
  // directly, so the refusal has to cover where a redirect leads.
  server.SetFault("file", Fault::RedirectToFile);
  EXPECT_THAT(Fetch(url).Error(), HasSubstr("\"file\" not supported"));
  EXPECT_THAT(Fetch("ftp://127.0.0.1/file").Error(), HasSubstr("\"ftp\" not supported"));
  EXPECT_THAT(Fetch(FileUrl(dataFolder.Path() / "missing")).Error(), Not(IsEmpty()));
}

TEST_F(FetchTest, StopsReadingAsSoonAsTheBodyPassesItsBound) {
  const std::string file = FileUrl(dataFolder.Path() / "file");
  // A bound of 8 just lets the eight bytes through and 7 does not, from the server and from disk
  // alike. Errors about a file begin with its path, those about the server do not.
  const struct {
    std::string url;
    Fault fault;
    std::int64_t mostBytes;
    std::string error;
  } cases[] = {
      {url, Fault::None, 8, ""},
      {url, Fault::None, 7, "Answer over 7 bytes"},
      {file, Fault::None, 8, ""},
      {file, Fault::None, 7, (dataFolder.Path() / "file: Answer over 7 bytes").string()},
      {url, Fault::Endless, 1000, "Answer over 1000 bytes"},
      {url, Fault::Endless, 0, "Answer over 0 bytes"},
      {url, Fault::HugeLength, 1 << 20, "Answer over 1048576 bytes"},
  };
  for (const auto& [address, fault, mostBytes, error] : cases) {
    SCOPED_TRACE(fmt::format("{} bytes of {}", mostBytes, address));
    server.SetFault("file", fault);
    {
      // The inner block destroys the fetch before the sent bytes are counted, so the count is
      // taken after it has let go of the connection.
      const Fetch fetch(address, mostBytes);
      EXPECT_EQ(fetch.Error(), error);
      EXPECT_EQ(fetch.Body().size(), error.empty() ? 8u : 0u);
    }
    // What the connection could still hold when the fetch let go, and no more.
    EXPECT_LT(server.TakeSentBytes(),
              static_cast<std::size_t>(mostBytes) + ContentServer::kMostBytesInFlight);
  }
}

TEST_F(FetchTest, AFileAddressNeverWaitsOnWhatIsNotAFile) {
  const std::filesystem::path pipe = dataFolder.Path() / "pipe";
  // Opening a pipe for reading normally blocks until someone opens it for writing, which nobody
  // does here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {pipe, "Not a regular file"},
      {dataFolder.Path(), "Is a directory"},
      {dataFolder.Path() / "missing", "No such file or directory"},
  };
  for (const auto& [path, cause] : cases) {
    SCOPED_TRACE(path);
    // Puts FILE in place of the scheme and has it lowered again, so the address ends up as FileUrl
    // wrote it.
    const std::string address = WithLowerCaseScheme("FILE" + FileUrl(path).substr(4));
    const Fetch fetch(address, 8, 200ms);
    EXPECT_EQ(fetch.Error(), path.string() + ": " + cause);
    EXPECT_THAT(fetch.Body(), IsEmpty());
  }
}

// How often the file is opened, as the system saw it, while `use` runs.
int OpensDuring(const std::filesystem::path& file, const std::function<void()>& use) {
  // The file must exist already, or no watch can be set on it. IN_NONBLOCK makes read fail once
  // the queue is empty, which ends the loop below; without it the last read would wait forever.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Two opens in a row would be told as one, but never with a close between them.
  EXPECT_GE(inotify_add_watch(watch, file.c_str(), IN_OPEN | IN_CLOSE), 0);
  use();
  int opens = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
    for (const char* at = events; at < events + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      opens += (event->mask & IN_OPEN) != 0;
      // Events differ in size: a name of len bytes may follow the fixed part, and the next event
      // starts after both.
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  return opens;
}

TEST_F(FetchTest, AFileIsOpenedOnceUnderTheNameThatItsAddressEncodes) {
  // A name that looks encoded already is decoded once, and no more.
  const std::pair<const char*, std::string_view> files[] = {{"a b#?.csv", "blank"}, {"a%20b.csv", "percent"}};
  for (const auto& [name, text] : files) ASSERT_FALSE(ReplaceFile(dataFolder.Path() / name, AsBytes(text)));
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = dataFolder.Path() / name;
    const int opens = OpensDuring(file, [&] {
      // The name a%20b.csv is encoded as a%2520b.csv. Decoding that twice would look for "a
      // b.csv", which does not exist.
      const Fetch fetch(FileUrl(file));
      EXPECT_EQ(fetch.Text(), text);
      EXPECT_EQ(fetch.Progress(), 1);
    });
    EXPECT_EQ(opens, 1);
  }
}

// The system holds the open of a file under another's lease, for the lease's break time or until its holder
// lets go: as a network mount that no longer answers would.
TEST_F(FetchTest, AWorkerThatTheSystemHoldsIsLeftAtItsStallLimit) {
  const std::filesystem::path file = dataFolder.Path() / "file";
  const int holder = open(file.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  // Breaking a lease sends its holder SIGIO, which by default would end the process.
  const auto kept = std::signal(SIGIO, SIG_IGN);
  // With a write lease in place, the fetch's open of the file blocks until the lease is given up
  // or the system takes it away.
  if (fcntl(holder, F_SETLEASE, F_WRLCK) != 0) {
    close(holder);
    GTEST_SKIP() << "this system gives no leases: " << std::strerror(errno);
  }
  // Far longer than a fetch may take to be left, far shorter than the system would hold it.
  constexpr auto kHeld = 5s;
  std::mutex mutex;
  std::condition_variable_any never;
  std::jthread letGo([&](std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The predicate stays false, so only the stop request or the five seconds end this wait.
    // Either way the lease is then given up and the blocked open can go on.
    never.wait_for(lock, stop, kHeld, [] { return false; });
    fcntl(holder, F_SETLEASE, F_UNLCK);
  });
  const auto start = std::chrono::steady_clock::now();
  {
    const Fetch fetch(FileUrl(file), 200ms);
    ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
    EXPECT_EQ(fetch.Error(), file.string() + ": No answer for 0.2 seconds");
    EXPECT_THAT(fetch.Body(), IsEmpty());
  }
  // Taken after the fetch is destroyed, so a destructor that waited for the blocked worker would
  // fail as well.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kHeld) << "leaving the fetch waited for the system";
  letGo.request_stop();
  // The thread uses holder, so it has to be finished before the descriptor is closed.
  letGo.join();
  close(holder);
  std::signal(SIGIO, kept);
}

TEST(Url, EncodesAndScreensAddresses) {
  // The path form keeps slashes, the plain form encodes them too. The é becomes its two UTF-8
  // bytes, %C3%A9.
  EXPECT_EQ(PercentEncodePath("a b/é?#%.csv"), "a%20b/%C3%A9%3F%23%25.csv");
  EXPECT_EQ(PercentEncode("a/b&c"), "a%2Fb%26c");
  for (const char* url : {"https://a.example/x?y=1", "HTTP://a.example", "market://details?id=x"}) {
    EXPECT_TRUE(IsWebOrMarketUrl(url)) << url;
  }
  for (const char* url : {"", "http://", "file:///etc/passwd", "--help", " http://a", "http://a\nb"}) {
    EXPECT_FALSE(IsWebOrMarketUrl(url)) << url;
  }
}

TEST(Url, FindsBlanksAndControlCharactersInAnyScript) {
  // Controls count as characters and not as bytes: \xC2\x9B is U+009B in UTF-8. Its literal is
  // split because the escape would otherwise take in the 2 as one more hex digit.
  for (const char* text : {"a b", "a\tb", "\x1B[2J", "a\x7F",
                           "a\xC2\x9B"
                           "2J",
                           "a\xC2\x80", "\n"}) {
    EXPECT_TRUE(HoldsBlankOrControl(text)) << text;
  }
  // The Korean letters hold bytes such as 0x9D and 0x8C, which are controls only as characters of
  // their own, so a check byte by byte would fail here. U+00A0 and a \xC2 with nothing after it do
  // not count either.
  for (const char* text : {"", "http://a.example/%20x", "file:///음악/", "a\xC2\xA0", "\xC2"}) {
    EXPECT_FALSE(HoldsBlankOrControl(text)) << text;
  }
}

// As every fetch reads it; the names of the folder's files are added to what is taken.
TEST(Url, AFolderAddressIsReadAsTheFetchReadsIt) {
  using enum FolderUrlFault;
  // Ports 0 and 65536 lie just outside 1 to 65535. Even an empty query is refused, since a file
  // name added behind the question mark would no longer belong to the path.
  const std::pair<const char*, FolderUrlFault> refused[] = {
      {"http://", NoServer},
      {"http:///Linux/", NoServer},
      {"http://:80/", NoServer},
      {"http://ho^st/", NoServer},
      {"http://[::1/", NoServer},
      {"http://host:80:90/", NoPort},
      {"http://[::1]x:80/", NoPort},
      {"http://host:0/", NoPort},
      {"https://[::1]:65536/", NoPort},
      {"http://host/content/?q=1", QueryOrFragment},
      {"http://host/content/#part", QueryOrFragment},
      {"file:///srv/content/?", QueryOrFragment},
      {"http://host/%00/", Other},
      {"file:///srv/%0A/", Other},
      {"file://host/srv/", Other},
      {"http:host/", Other},
  };
  for (const auto& [url, fault] : refused) {
    const FolderUrl read = ReadFolderUrl(url);
    EXPECT_EQ(read.fault, fault) << url;
    EXPECT_EQ(read.url, "") << url;
    // Faults come with an explanation in why, except QueryOrFragment, for which it is empty.
    EXPECT_EQ(read.why.empty(), fault == QueryOrFragment) << url;
  }
  const std::pair<const char*, const char*> taken[] = {
      {"http://Host.example:8080/Linux/", "http://Host.example:8080/Linux/"},
      {"https://user:pw@[::1]:443/x/", "https://user:pw@[::1]:443/x/"},
      {"http://host", "http://host/"},
      {"file:/srv/content/", "file:///srv/content/"},
      {"file:///my%20content/", "file:///my%20content/"},
  };
  for (const auto& [url, form] : taken) {
    const FolderUrl read = ReadFolderUrl(url);
    EXPECT_EQ(read.fault, None) << url;
    EXPECT_EQ(read.url, form);
  }
  EXPECT_TRUE(IsFileUrl("FiLe:///srv/"));
  // The scheme decides, not a host that happens to be called file.
  EXPECT_FALSE(IsFileUrl("http://file:80/"));
  EXPECT_EQ(WithLowerCaseScheme("HtTpS://Host/A"), "https://Host/A");
  EXPECT_EQ(WithLowerCaseScheme("no scheme"), "no scheme");
}

}  // namespace
}  // namespace engine
