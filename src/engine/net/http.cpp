/*
 * Runs HTTP GET and POST requests through one libcurl multi handle without blocking the calling
 * thread. Start builds an easy handle, stores it on the request as a Transfer and puts the request
 * in active_. Poll then drives the handles in that list and passes ended ones to Finish, which
 * sets the result and frees the Transfer. The shared pointer in active_ keeps a request alive
 * while libcurl holds raw pointers into it. A client makes itself the current one when created and
 * puts the former one back when destroyed.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <cstdlib>

#include "engine/core/runtime.h"

namespace rift {

namespace {
HttpClient* g_client = nullptr;

// libcurl calls this for each piece of the body as it arrives. Returning any number other than the
// bytes offered would abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// A user's proxy settings apply, but never to this machine itself.
std::string NoProxyList() {
  // NO_PROXY is read only when no_proxy is unset or empty; the first filled one is appended and
  // the loop stops.
  std::string list = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"})
    if (const char* value = std::getenv(name); value && *value) {
      list += ",";
      list += value;
      break;
    }
  return list;
}

// Splits libcurl failures in two for Finish. What is not listed, such as CURLE_TOO_MANY_REDIRECTS
// after a sixth redirect, ends as DataProcessingError.
bool IsConnectionFailure(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return true;
    default:
      return false;
  }
}
}  // namespace

struct HttpRequest::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // The easy handle goes first, because it refers to the header list until it is cleaned up.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

// The lambda holds a plain pointer, so the waiter must keep its shared_ptr to the request until
// the wait ends.
WaitUntil HttpRequest::Wait() const {
  return WaitUntil{[self = this] { return self->isDone(); }};
}

HttpClient::HttpClient() : previous_(g_client) {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
  multi_ = curl_multi_init();
  g_client = this;
}

HttpClient::~HttpClient() {
  if (runtime_ && Runtime::Exists() && &Runtime::Get() == runtime_) runtime_->RemovePhaseHooks(this);
  // Abandon what is still running: the threads that resolve names are let go, never waited for.
  for (auto& request : active_) {
    // A handle has to leave the multi handle before it is cleaned up. Setting a result makes
    // isDone true, so a sequence waiting on the request goes on.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), request->transfer_->easy);
    request->transfer_.reset();
    request->result_ = HttpResult::ConnectionError;
    request->error_ = "请求已放弃";
  }
  active_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  g_client = previous_;
}

HttpClient& HttpClient::Current() { return *g_client; }
bool HttpClient::Exists() { return g_client != nullptr; }

void HttpClient::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  runtime.AddPhaseHook(
      Phase::Input, [this] { Poll(); }, this);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
  auto request = std::make_shared<HttpRequest>();
  request->method = "GET";
  request->url = url;
  return Start(std::move(request), options);
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body, HttpOptions options) {
  auto request = std::make_shared<HttpRequest>();
  request->method = "POST";
  request->url = url;
  request->body_ = std::move(body);
  return Start(std::move(request), options);
}

std::shared_ptr<HttpRequest> HttpClient::Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
  auto transfer = std::make_unique<HttpRequest::Transfer>();
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  static const std::string noProxy = NoProxyList();
  curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "rift-fighters/" RIFT_VERSION);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  // libcurl keeps these pointers, not copies: the body grows directly in text_, error text lands
  // in the Transfer, and CURLOPT_PRIVATE lets Poll get from a handle back to its request.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->text_);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  // 2.5 seconds becomes 2500 ms; zero or less leaves the option unset.
  if (options.timeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0f));
  if (request->method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy POSTFIELDS, so the bytes must stay unchanged in body_ until the
    // transfer ends. The explicit size lets a body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body_.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body_.size()));
  }
  for (auto& [name, value] : options.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  request->transfer_ = std::move(transfer);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    request->result_ = HttpResult::ConnectionError;
    request->error_ = "无法开始请求";
    request->transfer_.reset();
    return request;
  }
  // The Poll that follows can already finish the request and take it off the list, so the caller
  // may receive one that is done.
  active_.push_back(request);
  // Start at once: name lookups and connecting run while the frame goes on.
  Poll();
  return request;
}

void HttpClient::Poll() {
  if (active_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // The message is no longer valid once its handle is removed, so the code is copied first.
    int code = message->data.result;
    curl_multi_remove_handle(multi, message->easy_handle);
    if (request) Finish(*request, code);
  }
  std::erase_if(active_, [](const std::shared_ptr<HttpRequest>& r) { return r->isDone(); });
}

void HttpClient::Finish(HttpRequest& request, int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  // Read while the easy handle still exists. For libcurl a 404 is a completed transfer with
  // CURLE_OK; it becomes ProtocolError below, and its body stays in text_.
  curl_easy_getinfo(request.transfer_->easy, CURLINFO_RESPONSE_CODE, &request.responseCode_);
  if (code != CURLE_OK) {
    const char* detail = request.transfer_->errorBuffer;
    request.error_ = *detail ? detail : curl_easy_strerror(code);
    request.result_ = IsConnectionFailure(code) ? HttpResult::ConnectionError : HttpResult::DataProcessingError;
  } else if (request.responseCode_ >= 400) {
    request.error_ = fmt::format("HTTP {}", request.responseCode_);
    request.result_ = HttpResult::ProtocolError;
  } else {
    request.result_ = HttpResult::Success;
  }
  request.transfer_.reset();
}

}  // namespace rift
