// The addresses of the web and time services, read from the content's service list. Each is optional: an empty
// address skips its request.
#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace rift {

struct ServicesConfig {
  std::string versionFile;  // the published version file (JSON)
  std::string statistics;   // the statistics document; empty: the version file's address
  std::string dailyActive;  // the daily-active service: takes the report and answers the counts
  std::string timeServer;   // host name, optionally with ":port"
  std::map<std::string, std::string> links;

  // Reads the JSON text; a bad document gives an empty list and a warning.
  static ServicesConfig Parse(const std::string& json);
  // The list in use: read from the content on first use, unless set before.
  static const ServicesConfig& Current();
  static void Set(ServicesConfig config);
};

// How long a request to one of the web services may take.
constexpr float kServiceTimeoutSeconds = 10;

// The string at `key` of a service's JSON document; empty when it is missing or no string.
std::string StringField(const nlohmann::json& doc, const char* key);

}  // namespace rift
