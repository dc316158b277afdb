#include "engine/net/fetch.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/assets/text_asset.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long kMostRedirects = 8;
constexpr int kStallCheckMilliseconds = 100;
// Bounds the wait of one IsDone when the game's clock has leapt.
constexpr std::chrono::milliseconds kLongestPacingWait{50};

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

double GameClock() { return Runtime::CurrentOrNull() ? Runtime::Current().RealTimeSinceStart() : 0; }

}  // namespace

// The worker thread owns the handles, `body` and `error` until it fulfils `finished`. Until then the main
// thread only reads `progress`, and may ask it to stop.
class Fetch::Transfer {
 public:
  Transfer(const std::string& url, std::int64_t mostBytes, std::chrono::milliseconds stallLimit)
      : mostBytes_(mostBytes), stallLimit_(stallLimit) {
    static const CurlLibrary library;
    multi_.reset(curl_multi_init());
    easy_.reset(curl_easy_init());
    Configure(url);
    finished = promise_.get_future();
    worker_ = std::jthread([this](std::stop_token stop) {
      error = Run(stop);
      if (error.empty()) {
        progress = 1;
      } else {
        body = Bytes();
      }
      promise_.set_value();
    });
  }

  std::future<void> finished;
  const RealClock::time_point realStart = RealClock::now();
  const double gameStart = GameClock();
  std::atomic<float> progress = 0;
  Bytes body;
  std::string error;

 private:
  void Configure(const std::string& url) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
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
    self.lastByte_ = RealClock::now();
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
      if (RealClock::now() - lastByte_ > stallLimit_) {
        return fmt::format("No answer for {:g} seconds", std::chrono::duration<double>(stallLimit_).count());
      }
      if (status == CURLM_OK)
        status = curl_multi_poll(multi_.get(), nullptr, 0, kStallCheckMilliseconds, nullptr);
    }
    return curl_multi_strerror(status);
  }

  std::string Describe(CURLcode result) const {
    if (result == CURLE_OK) return {};
    if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) return fmt::format("Answer over {} bytes", mostBytes_);
    return errorDetail_[0] ? errorDetail_ : curl_easy_strerror(result);
  }

  std::promise<void> promise_;
  const std::int64_t mostBytes_;
  const std::chrono::milliseconds stallLimit_;
  bool tooLong_ = false;
  RealClock::time_point lastByte_ = realStart;
  char errorDetail_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
  // Last, so that it is stopped and joined before anything it uses goes.
  std::jthread worker_;
};

Fetch::Fetch(const std::string& url, std::chrono::milliseconds stallLimit)
    : Fetch(url, kNoByteLimit, stallLimit) {}

Fetch::Fetch(const std::string& url, std::int64_t mostBytes, std::chrono::milliseconds stallLimit)
    : transfer_(std::make_unique<Transfer>(url, mostBytes, stallLimit)) {}

Fetch::~Fetch() = default;

bool Fetch::IsDone() const {
  // Positive only where the game's clock has run ahead of the real one since the start.
  const std::chrono::duration<double> gameTime(GameClock() - transfer_->gameStart);
  const std::chrono::duration<double> lead = gameTime - (RealClock::now() - transfer_->realStart);
  const auto wait = std::clamp<std::chrono::duration<double>>(lead, {}, kLongestPacingWait);
  return transfer_->finished.wait_for(wait) == std::future_status::ready;
}

void Fetch::Wait() const { transfer_->finished.wait(); }

float Fetch::Progress() const { return transfer_->progress; }

const std::string& Fetch::Error() const {
  Wait();
  return transfer_->error;
}

const Bytes& Fetch::Body() const {
  Wait();
  return transfer_->body;
}

std::string_view Fetch::Text() const { return WithoutByteOrderMark(AsText(Body())); }

}  // namespace engine
