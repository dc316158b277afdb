#include "engine/net/fetch.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <span>
#include <stop_token>
#include <thread>

#include "engine/assets/files.h"
#include "engine/assets/text_asset.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long kMostRedirects = 8;
// A server that trickles, one byte now and then, never stalls, and is given up once it stays below this for
// the stall limit.
constexpr long kLeastBytesPerSecond = 1000;
constexpr int kStallCheckMilliseconds = 100;
// A file is read in pieces of this size, each of which shows as progress.
constexpr std::size_t kFileReadBytes = 256 << 10;
// Bounds the wait of one IsDone when the game's clock has leapt.
constexpr std::chrono::milliseconds kLongestPacingWait{50};
// How long a destroyed fetch waits for its worker to end before leaving it behind.
constexpr std::chrono::milliseconds kLongestEndingWait{500};

// Workers left stuck in the system, which may still be inside the library when the process ends.
std::atomic<int> abandonedWorkers = 0;

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() {
    if (abandonedWorkers == 0) curl_global_cleanup();
  }
};

void StartCurl() { static const CurlLibrary library; }

double GameClock() { return Runtime::CurrentOrNull() ? Runtime::Current().RealTimeSinceStart() : 0; }

std::string StallError(std::chrono::milliseconds limit) {
  return fmt::format("No answer for {:g} seconds", std::chrono::duration<double>(limit).count());
}

std::string TooLongError(std::int64_t mostBytes) { return fmt::format("Answer over {} bytes", mostBytes); }

// The library counts in whole seconds, and takes 0 for no limit.
long WholeSeconds(std::chrono::milliseconds limit) {
  return std::max<long>(1, std::chrono::ceil<std::chrono::seconds>(limit).count());
}

// What a file address names, decoded as the library decodes a path ("%20" is a blank).
struct FileAddress {
  std::filesystem::path path;
  std::string error;  // for an address whose path cannot be decoded
};

// None for any other address, and for one that the library rejects, which it then names in its own words.
std::optional<FileAddress> FileAddressOf(const std::string& url) {
  StartCurl();
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
  char* scheme = nullptr;
  if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(address.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
    return std::nullopt;
  const bool isFile = strcasecmp(scheme, "file") == 0;
  curl_free(scheme);
  if (!isFile) return std::nullopt;
  char* path = nullptr;
  if (const CURLUcode status = curl_url_get(address.get(), CURLUPART_PATH, &path, CURLU_URLDECODE))
    return FileAddress{.error = fmt::format("{}: {}", url, curl_url_strerror(status))};
  FileAddress file{.path = path};
  curl_free(path);
  return file;
}

// Another holds a lease on the file, and the system lets an open wait until the holder lets go or the lease
// is broken, as it would on a network mount that no longer answers. The worker waits there, and the fetch
// leaves it at its stall limit.
std::error_code OpenLeasedFile(FileDescriptor& file, const std::filesystem::path& path, struct stat& status) {
  if (!file.Open(path, O_RDONLY | O_NOCTTY) || fstat(file.Number(), &status) != 0)
    return {errno, std::generic_category()};
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  return S_ISREG(status.st_mode) ? std::error_code() : NotARegularFile();
}

}  // namespace

// The worker thread owns the handles, `body` and `error` until it fulfils `finished`. Until then the main
// thread only reads `progress` and `lastByte`, and may ask it to stop. Each holds the transfer, so that a
// worker that the system holds may be left behind.
class Fetch::Transfer {
 public:
  Transfer(const std::string& url, std::int64_t mostBytes, std::chrono::milliseconds stallLimit)
      : stallLimit(stallLimit), file_(FileAddressOf(url)), mostBytes_(mostBytes) {
    if (!file_) {
      multi_.reset(curl_multi_init());
      easy_.reset(curl_easy_init());
      Configure(url);
    }
    finished = promise_.get_future();
  }

  // On the worker thread.
  void Work() {
    error = file_ ? ReadLocalFile(stop.get_token()) : Run(stop.get_token());
    if (error.empty()) {
      progress = 1;
    } else {
      body = Bytes();
    }
    promise_.set_value();
  }

  // Seen by the worker too, unless the system holds it.
  bool HasStalled() const {
    return RealClock::now() - RealClock::time_point(RealClock::duration(lastByte.load())) > stallLimit;
  }

  // A file's errors name the file.
  std::string Named(std::string error) const {
    return file_ ? fmt::format("{}: {}", file_->path.string(), error) : error;
  }
  std::string StallText() const { return Named(StallError(stallLimit)); }

  const std::chrono::milliseconds stallLimit;
  std::future<void> finished;
  std::stop_source stop;
  const RealClock::time_point realStart = RealClock::now();
  const double gameStart = GameClock();
  std::atomic<float> progress = 0;
  std::atomic<RealClock::rep> lastByte = realStart.time_since_epoch().count();
  Bytes body;
  std::string error;

 private:
  void Configure(const std::string& url) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // A file is read by the worker itself, which opens it once and never waits on what is not a file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorDetail_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Refuses an announced length that is too long before the body comes. 0 would mean no limit.
    if (mostBytes_ > 0 && mostBytes_ != kNoByteLimit)
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{mostBytes_});
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, WholeSeconds(stallLimit));
  }

  bool IsPastLimit(std::int64_t length) const { return length > mostBytes_; }

  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    curl_off_t length = 0;
    curl_easy_getinfo(self.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Any answer other than `size` ends the transfer.
    if (self.IsPastLimit(std::max<std::int64_t>(length, self.body.size() + size))) {
      self.tooLong_ = true;
      return 0;
    }
    try {
      self.body.insert(self.body.end(), data, data + size);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    self.lastByte = RealClock::now().time_since_epoch().count();
    if (length > 0) self.progress = std::min(1.0f, static_cast<float>(self.body.size()) / length);
    return size;
  }

  // Answers the error text.
  std::string Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    CURLMcode status = curl_multi_add_handle(multi_.get(), easy_.get());
    while (status == CURLM_OK) {
      int count = 0;
      status = curl_multi_perform(multi_.get(), &count);
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return Describe(end->data.result);
      if (stop.stop_requested()) return "Abandoned";
      if (HasStalled()) return StallError(stallLimit);
      if (status == CURLM_OK)
        status = curl_multi_poll(multi_.get(), nullptr, 0, kStallCheckMilliseconds, nullptr);
    }
    return curl_multi_strerror(status);
  }

  // Answers the error text, which names the file.
  std::string ReadLocalFile(const std::stop_token& stop) {
    if (!file_->error.empty()) return file_->error;
    const auto failure = [this](std::error_code error) { return Named(error.message()); };
    FileDescriptor file;
    struct stat status;
    std::error_code error = OpenRegularFile(file, file_->path, O_RDONLY, status);
    if (error == std::errc::resource_unavailable_try_again) error = OpenLeasedFile(file, file_->path, status);
    if (error) return failure(error);
    if (IsPastLimit(status.st_size)) return Named(TooLongError(mostBytes_));
    try {
      body.resize(status.st_size);
    } catch (const std::bad_alloc&) {
      return failure(std::make_error_code(std::errc::not_enough_memory));
    }
    for (std::size_t done = 0; done < body.size();) {
      if (stop.stop_requested()) return "Abandoned";
      if (HasStalled()) return StallText();
      const std::size_t count = std::min(kFileReadBytes, body.size() - done);
      if ((error = ReadAt(file, done, std::span(body).subspan(done, count)))) return failure(error);
      done += count;
      lastByte = RealClock::now().time_since_epoch().count();
      progress = static_cast<float>(done) / body.size();
    }
    return {};
  }

  std::string Describe(CURLcode result) const {
    if (result == CURLE_OK) return {};
    if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) return TooLongError(mostBytes_);
    return errorDetail_[0] ? errorDetail_ : curl_easy_strerror(result);
  }

  std::promise<void> promise_;
  const std::optional<FileAddress> file_;
  const std::int64_t mostBytes_;
  bool tooLong_ = false;
  char errorDetail_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

Fetch::Fetch(const std::string& url, std::chrono::milliseconds stallLimit)
    : Fetch(url, kNoByteLimit, stallLimit) {}

Fetch::Fetch(const std::string& url, std::int64_t mostBytes, std::chrono::milliseconds stallLimit)
    : transfer_(std::make_shared<Transfer>(url, mostBytes, stallLimit)),
      worker_([transfer = transfer_] { transfer->Work(); }) {}

Fetch::~Fetch() {
  transfer_->stop.request_stop();
  if (transfer_->finished.wait_for(kLongestEndingWait) == std::future_status::ready) {
    worker_.join();
  } else {
    ++abandonedWorkers;
    worker_.detach();
  }
}

bool Fetch::GiveUpIfStuck() const {
  if (!stuck_ && transfer_->HasStalled()) {
    stuck_ = transfer_->StallText();
    transfer_->stop.request_stop();
  }
  return stuck_.has_value();
}

bool Fetch::IsDone() const {
  if (stuck_) return true;
  // Positive only where the game's clock has run ahead of the real one since the start.
  const std::chrono::duration<double> gameTime(GameClock() - transfer_->gameStart);
  const std::chrono::duration<double> lead = gameTime - (RealClock::now() - transfer_->realStart);
  const auto wait = std::clamp<std::chrono::duration<double>>(lead, {}, kLongestPacingWait);
  return transfer_->finished.wait_for(wait) == std::future_status::ready || GiveUpIfStuck();
}

void Fetch::Wait() const {
  constexpr std::chrono::milliseconds kCheck{kStallCheckMilliseconds};
  while (!stuck_ && transfer_->finished.wait_for(kCheck) != std::future_status::ready) GiveUpIfStuck();
}

float Fetch::Progress() const { return transfer_->progress; }

const std::string& Fetch::Error() const {
  Wait();
  return stuck_ ? *stuck_ : transfer_->error;
}

const Bytes& Fetch::Body() const {
  static const Bytes kNothing;
  Wait();
  return stuck_ ? kNothing : transfer_->body;
}

std::string_view Fetch::Text() const { return WithoutByteOrderMark(AsText(Body())); }

}  // namespace engine
