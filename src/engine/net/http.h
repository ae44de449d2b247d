// Web requests that never block the game: one transfer engine, polled once a frame on the main thread.
//
// A request is shared by whoever waits on it; sequences `co_await request->Wait()`. Requests still running when the
// client goes are abandoned at once, so quitting never waits for the network.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/sequence.h"

namespace rift {

class Runtime;

enum class HttpResult {
  InProgress,
  Success,
  ConnectionError,      // no connection, refused, timed out, abandoned
  ProtocolError,        // the server answered with an error status
  DataProcessingError,  // the transfer failed after it began
};

struct HttpOptions {
  float timeoutSeconds = 0;  // 0: no limit of its own
  std::vector<std::pair<std::string, std::string>> headers;
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  std::string method;
  std::string url;

  bool isDone() const { return result_ != HttpResult::InProgress; }
  HttpResult result() const { return result_; }
  bool succeeded() const { return result_ == HttpResult::Success; }
  long responseCode() const { return responseCode_; }  // 0 until a status arrives
  const std::string& text() const { return text_; }    // the reply body
  const std::string& error() const { return error_; }  // why it failed, "" on success
  // A wait that ends once the request is done.
  WaitUntil Wait() const;

 private:
  friend class HttpClient;
  struct Transfer;
  HttpResult result_ = HttpResult::InProgress;
  long responseCode_ = 0;
  std::string text_;
  std::string error_;
  std::string body_;
  std::unique_ptr<Transfer> transfer_;
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  // The client of the running game; the latest one made that still exists.
  static HttpClient& Current();
  static bool Exists();

  // Polls in the input phase of every frame; the hook goes with the client.
  void Attach(Runtime& runtime);

  std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
  std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body, HttpOptions options = {});
  // Moves every transfer along and finishes those that ended. Never waits.
  void Poll();
  size_t activeCount() const { return active_.size(); }

 private:
  std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options);
  void Finish(HttpRequest& request, int curlCode);

  void* multi_ = nullptr;
  std::vector<std::shared_ptr<HttpRequest>> active_;
  Runtime* runtime_ = nullptr;
  HttpClient* previous_ = nullptr;
};

}  // namespace rift
