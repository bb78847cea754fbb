/*
 * Sends form posts one at a time on a worker thread and hands the results back on the thread that
 * calls DeliverResults(). Post() checks the URL and queues a Job, Run() performs it, and the
 * outcome waits in finished_ until Deliver() takes it. A refused URL skips the worker but takes
 * the same way back. The queues and the pending count are guarded by one mutex, which is not held
 * during a transfer or a callback.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/World.h"

namespace {

struct Job {
  std::string url;
  std::string body;
  bool allowInsecureHttp;
  long timeoutMs;
  std::string certificateFile;
  WebRequest::Callback done;
};

struct Finished {
  WebResult result;
  WebRequest::Callback done;
};

struct CurlUrl {
  CURLU* h = curl_url();
  ~CurlUrl() { curl_url_cleanup(h); }
  std::string Part(CURLUPart part) const {
    char* text = nullptr;
    if (curl_url_get(h, part, &text, 0) != CURLUE_OK) return {};
    std::string out = text;
    curl_free(text);
    return out;
  }
};

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reports every byte as taken, since a smaller count would make libcurl fail the transfer.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return makes libcurl abort, which is how Shutdown() ends a transfer early.
int Progress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

WebResult Perform(const Job& job, std::atomic<bool>& stop) {
  WebResult result;
  CURL* curl = curl_easy_init();
  if (!curl) return {false, 0, "the web request could not be set up"};
  curl_slist* headers = curl_slist_append(nullptr, (std::string("Content-Type: ") + WWWForm::kContentType).c_str());
  char error[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, job.allowInsecureHttp ? "http,https" : "https");
  // A redirect could carry the body to another host; none is followed.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!job.certificateFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.certificateFile.c_str());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl keeps this pointer without copying, so the job must outlive the transfer; the size is
  // given apart, so the body is not measured as a C string.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
  // Keeps libcurl from using signals, which do not suit a transfer off the main thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
  // The progress callback is called only when this is switched off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // An answer outside 2xx keeps its status: a 302, which is not followed, gives ok false, status
    // 302 and "HTTP 302".
    result.ok = result.status >= 200 && result.status < 300;
    if (!result.ok) result.error = "HTTP " + std::to_string(result.status);
  } else {
    // The buffer stays empty when libcurl has no detail to add, so the general text for the code
    // stands in.
    result.error = error[0] ? error : curl_easy_strerror(code);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return result;
}

// One worker thread takes the requests in order; the main thread collects what is done.
class Worker {
public:
  ~Worker() { Shutdown(); }

  void Add(Job job) {
    std::lock_guard lock(m_);
    ++pending_;
    jobs_.push_back(std::move(job));
    // True for the first job and for the first after Shutdown(), which has joined the old thread.
    if (!thread_.joinable()) {
      GlobalInit();
      // Left set from the last Shutdown(), it would end the new thread at once.
      stop_ = false;
      thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

  void Finish(Finished f) {
    std::lock_guard lock(m_);
    finished_.push_back(std::move(f));
  }

  // A request that never reaches the worker, finished as it starts.
  void Refuse(Finished f) {
    std::lock_guard lock(m_);
    ++pending_;
    finished_.push_back(std::move(f));
  }

  void Deliver() {
    std::vector<Finished> due;
    {
      std::lock_guard lock(m_);
      // Taken out under the lock and called without it, so a callback may call Post() itself; a
      // result it causes waits for the next delivery.
      due.swap(finished_);
      pending_ -= static_cast<int>(due.size());
    }
    for (Finished& f : due)
      if (f.done) World::Guard(nullptr, "web request result", [&] { f.done(f.result); });
  }

  int pending() {
    std::lock_guard lock(m_);
    return pending_;
  }

  void Shutdown() {
    {
      std::lock_guard lock(m_);
      // Changed under the lock so that the worker cannot miss it between testing its condition and
      // going to sleep.
      stop_ = true;
      wake_.notify_all();
    }
    // Joined without the lock, because Run() needs the mutex to wake and leave.
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(m_);
    jobs_.clear();
    finished_.clear();
    pending_ = 0;
  }

private:
  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(m_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      WebResult result = Perform(job, stop_);
      // A transfer cut short by Shutdown() leaves no result, so its callback is dropped.
      if (stop_) return;
      Finish({std::move(result), std::move(job.done)});
    }
  }

  std::mutex m_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Finished> finished_;
  int pending_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

Worker& W() {
  static Worker worker;
  return worker;
}

class WebResults : public WorldSystem {
public:
  void Animate() override { WebRequest::DeliverResults(); }
};

}  // namespace

bool WebRequest::IsAllowedEndpoint(std::string_view url, bool allowInsecureHttp) {
  // c_str() below would end at an embedded null, so only part of the text would be checked.
  if (url.empty() || url.find('\0') != std::string_view::npos) return false;
  CurlUrl parsed;
  // With no flags set, libcurl does not guess a scheme, so "example.com/form" is refused.
  if (!parsed.h || curl_url_set(parsed.h, CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = parsed.Part(CURLUPART_SCHEME);
  if (scheme != "https" && !(allowInsecureHttp && scheme == "http")) return false;
  return !parsed.Part(CURLUPART_HOST).empty();
}

void WebRequest::Post(std::string url, const WWWForm& form, Callback done, bool allowInsecureHttp) {
  if (World::Exists()) World::Current().System<WebResults>();
  if (!IsAllowedEndpoint(url, allowInsecureHttp)) {
    W().Refuse({{false, 0, "not an allowed endpoint"}, std::move(done)});
    return;
  }
  // The form is encoded and the settings are copied here, so later changes touch only later posts.
  W().Add({std::move(url), form.Encode(), allowInsecureHttp, timeoutMilliseconds, certificateFile, std::move(done)});
}

void WebRequest::DeliverResults() { W().Deliver(); }
int WebRequest::pending() { return W().pending(); }
void WebRequest::Shutdown() { W().Shutdown(); }
