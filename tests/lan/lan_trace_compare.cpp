/*
 * Turns each device's trace text into steps and results, then measures every later trace against
 * the first, which serves as the host's. CompareTraces only loads the files and passes their texts
 * to CompareTraceTexts, where the work is done. Position gaps feed the statistics alone; agreement
 * rests on the results, so a large drift in x never makes the report disagree.
 */
#include "lan_trace_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace rift::lan {
namespace {

struct Fighter {
  std::string team;
  double x = 0;
  double hp = 0;
};

struct Result {
  std::string winner;
  std::vector<Fighter> fighters;  // x unused
};

struct Trace {
  std::map<unsigned long long, std::vector<Fighter>> steps;
  std::vector<Result> results;  // one for each match decided, a rematch adding one
};

// Lines of any other kind are skipped, as is a step line whose number cannot be read. A fighter
// whose fields break off ends its line's list and is dropped, while those before it stay.
Trace Parse(const std::string& text) {
  Trace t;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "step") {
      unsigned long long step = 0;
      if (!(words >> step)) continue;
      std::vector<Fighter> fighters;
      for (Fighter f; words >> f.team >> f.x >> f.hp;) fighters.push_back(f);
      t.steps[step] = std::move(fighters);  // a step written twice counts as its last writing
    } else if (kind == "result") {
      Result r;
      words >> r.winner;
      for (Fighter f; words >> f.team >> f.hp;) r.fighters.push_back(f);
      t.results.push_back(std::move(r));
    }
  }
  return t;
}

// Hp is cut to a whole number here, so 0.5 and 0.9 both print as 0 although SameResults tells them
// apart.
std::string Describe(const Trace& t) {
  if (t.results.empty()) return "no result";
  std::string out;
  for (const Result& r : t.results) {
    out += (out.empty() ? "" : " then ") + std::string("winner ") + r.winner;
    for (const Fighter& f : r.fighters) out += " " + f.team + ":" + std::to_string(static_cast<long>(f.hp));
  }
  return out;
}

// Matches and fighters are paired by position, so the same fighters written in another order count
// as a difference.
bool SameResults(const Trace& a, const Trace& b) {
  if (a.results.size() != b.results.size()) return false;
  for (size_t m = 0; m < a.results.size(); ++m) {
    const Result &x = a.results[m], &y = b.results[m];
    if (x.winner != y.winner || x.fighters.size() != y.fighters.size()) return false;
    for (size_t i = 0; i < x.fighters.size(); ++i)
      if (x.fighters[i].team != y.fighters[i].team || std::fabs(x.fighters[i].hp - y.fighters[i].hp) > 1e-3)
        return false;
  }
  return true;
}

}  // namespace

TraceReport CompareTraceTexts(const std::vector<std::pair<std::string, std::string>>& traces) {
  TraceReport report;
  if (traces.empty()) {
    report.summary = "trace: nothing to compare";
    return report;
  }
  std::vector<Trace> parsed;
  for (const auto& [name, text] : traces) parsed.push_back(Parse(text));
  std::vector<double> gaps;
  std::string results;
  report.agree = true;
  for (size_t i = 0; i < parsed.size(); ++i) {
    results += (i ? ", " : "") + traces[i].first + " " + Describe(parsed[i]);
    // The empty check is needed because two traces without results would compare as equal; it also
    // covers the host, which is otherwise compared with itself.
    if (parsed[i].results.empty() || !SameResults(parsed[i], parsed[0])) report.agree = false;
    if (i == 0) continue;
    for (const auto& [step, fighters] : parsed[i].steps) {
      auto host = parsed[0].steps.find(step);
      if (host == parsed[0].steps.end()) continue;
      // Counted once per device: a host step found on two guests adds two.
      ++report.steps;
      // Fighters by team and by their order within it: a team match has one of each on the field.
      for (size_t k = 0; k < fighters.size() && k < host->second.size(); ++k)
        if (fighters[k].team == host->second[k].team) gaps.push_back(std::fabs(fighters[k].x - host->second[k].x));
    }
  }
  if (!gaps.empty()) {
    std::sort(gaps.begin(), gaps.end());
    // Nearest rank in the sorted gaps: for 0, 0, 0.5, 2 the median index is 0.5 * 3 + 0.5 = 2,
    // giving 0.5. The size must not be zero, or size - 1 would wrap.
    auto at = [&](double q) {
      return gaps[std::min(gaps.size() - 1, static_cast<size_t>(q * (gaps.size() - 1) + 0.5))];
    };
    report.median = at(0.5);
    report.p99 = at(0.99);
    report.max = gaps.back();
  }
  char line[512];
  std::snprintf(line, sizeof line,
                "trace: %zu host steps compared; x gap median %.3f, 99th percentile %.3f, max %.3f; ", report.steps,
                report.median, report.p99, report.max);
  report.summary = line + results + (report.agree ? "; the results agree" : "; the results DIFFER");
  return report;
}

TraceReport CompareTraces(const std::vector<std::pair<std::string, std::filesystem::path>>& traces) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [name, path] : traces) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened yields an empty text, hence "no result" and no agreement.
    text << in.rdbuf();
    texts.emplace_back(name, text.str());
  }
  return CompareTraceTexts(texts);
}

}  // namespace rift::lan
