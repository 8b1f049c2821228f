#pragma once
// The REST proxy towards the nodes and its host allow-list.
#include "config.hpp"
#include "context.hpp"

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct ProxyTarget {
  std::string scheme;    // "http" or "https"
  std::string host;      // qvhost ":" BackEndPort
  std::string path;      // "/api" + qvapi, decoded
  std::string rawQuery;  // the browser's query, unchanged
  bool hasQuery = false;  // a bare "?" is kept: nodes tell an empty query from none
};

ProxyTarget parseProxyUrl(const std::string& qvhost, const std::string& qvapi, const std::string& rawQuery,
                          const Config& config);
ProxyTarget parseProxyUrl(const Context& ctx, const Config& config);

bool arrayContains(const std::vector<std::string>& list, const std::string& text);

// Refuses nodes that are not allowed (403, empty body) when the allow-list is on.
Handler proxyAllowList(Config config, std::function<bool(const std::string&)> allowed);
// The allow-list's decision as a plain call: true when the request may go on to the node.
bool proxyAllowed(const Context& ctx, const Config& config, const std::function<bool(const std::string&)>& allowed);

// Forwards the call to the node and streams the answer back.
Handler createProxy(Config config);

}  // namespace qv
