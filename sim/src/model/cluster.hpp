// The cluster model: every node's resources, communication paths, policies, logs and kits.
// One instance is shared by all simulated nodes; callers hold Simulator::mutex while using it.
#pragma once

#include "kits/catalog.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvsim {

// One resource as it exists on one node. Instances on different nodes that share a
// `key` are equivalents of each other (the same hierarchy member on another server).
struct ResourceInstance {
    std::string key;
    std::string tag;
    std::string id;
    std::string app;
    std::string type;
    std::string state = "OSU";
    std::string initstate = "OSU";
    std::string reason = "STARTUP";
    std::string switchback = "INTELLIGENT";
    std::string info;
    std::vector<std::string> parents;
    std::vector<std::string> children;
    int priority = 1;
    std::optional<std::string> kitState;
    nlohmann::json kitProperties = nlohmann::json::object();
    bool failOnRestore = false;
};

struct CommPath {
    std::string sys;  // the remote server
    std::string localIp;
    std::string remoteIp;
    int priority = 1;
    std::string type = "TCP";
    bool dead = false;  // the link itself is broken (cable, firewall)
};

struct FailoverFlags {
    std::optional<bool> confirm;
    std::optional<bool> block;
};

struct Kit {
    std::string application;
    std::string resource;
    std::string name;
};

struct Node {
    std::string name;
    std::string address;
    std::string distname;
    std::string distver;
    std::string kernel;
    std::vector<std::string> ips;
    std::vector<ResourceInstance> resources;
    std::vector<CommPath> paths;
    std::string shutdownStrategy = "switchover";
    std::map<std::string, FailoverFlags> failover;
    std::deque<std::string> log;
    std::vector<Kit> kits;

    ResourceInstance* find(const std::string& tag);
    const ResourceInstance* find(const std::string& tag) const;
};

struct User {
    std::string name;
    std::string password;
    std::string defaultRole;                   // role on nodes not named in `roles`; may be empty
    std::map<std::string, std::string> roles;  // node name -> role
    std::string roleOn(const std::string& node) const;
};

struct Product {
    std::string qvname = "Quorvane for Linux";
    std::string qvver = "10.2.1";
    std::string build = "10.2.1-5804";
};

inline constexpr const char* kSoloEditionName = "Quorvane Solo Edition for Linux";

// Reachability of a node as the other nodes see it; faults live outside the model.
struct NodeHealth {
    bool down = false;     // the machine answers nothing
    bool stopped = false;  // the machine answers, the cluster software is stopped
    bool alive() const { return !down && !stopped; }
};

struct Cluster {
    Product product;
    std::vector<Node> nodes;
    std::vector<User> users;
    std::size_t maxLogLines = 5000;
    kits::KitCatalog kitData;  // templates, actions and effects of the kits (static)

    bool solo() const { return product.qvname == kSoloEditionName; }
    std::optional<std::size_t> nodeIndex(const std::string& name) const;
    const User* findUser(const std::string& name) const;

    // (node index, instance) of every equivalent of `key` except on `exceptNode`.
    std::vector<std::pair<std::size_t, const ResourceInstance*>> equivalents(
        const std::string& key, std::size_t exceptNode) const;

    void appendLog(std::size_t node, const std::string& text);
};

// Tags of the hierarchy (resources connected through dependencies) holding `tag`, in node order.
std::vector<std::string> connectedTags(const Node& node, const std::string& tag);
// `tags` ordered so that every resource comes after its children (only links inside the set count).
std::vector<std::string> childrenFirst(const Node& node, const std::vector<std::string>& tags);
std::vector<std::string> parentsFirst(const Node& node, const std::vector<std::string>& tags);
bool inService(const std::string& state);

// Time stamp of log lines, e.g. "Dec 15 01:02:03".
std::string logTimestamp();

}  // namespace qvsim
