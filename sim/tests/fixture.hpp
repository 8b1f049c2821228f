// A small three-node cluster for the unit tests:
//   node1, node2, node3; users admin/operator/guest and "mixed" (admin on node1, guest on node3,
//   none on node2).
//   web: app -> fs -> mirror, app -> ip; in service on node1, standby on node2 and node3
//   shared: r1 and r2 -> c; in service on node1, standby on node2
//   billing: in service on node1, standby on node2 where it fails to start
//   lonely: in service on node3 only
//   paths: node1<->node2 alive, node1<->node3 alive, node2->node3 defined one way only
#pragma once

#include <nlohmann/json.hpp>

namespace qvsim::test {

inline nlohmann::json smallScenario() {
    return nlohmann::json::parse(R"({
      "product": { "qvname": "Quorvane for Linux", "qvver": "10.2.1" },
      "kits": [ { "application": "gen", "resource": "app", "kit_name": "Generic Application" } ],
      "nodes": [
        { "name": "node1", "ips": ["10.0.0.1", "10.9.0.1"], "log": ["one", "two", "three"] },
        { "name": "node2", "ips": ["10.0.0.2", "10.9.0.2"] },
        { "name": "node3", "ips": ["10.0.0.3"] } ],
      "users": [
        { "name": "admin", "password": "pw-admin", "role": "qvadmin" },
        { "name": "operator", "password": "pw-oper", "role": "qvoper" },
        { "name": "guest", "password": "pw-guest", "role": "qvguest" },
        { "name": "mixed", "password": "pw-mixed", "roles": { "node1": "qvadmin", "node3": "qvguest" } } ],
      "resources": [
        { "tag": "app", "app": "gen", "type": "app", "children": ["fs", "ip"],
          "servers": { "node1": { "state": "ISP", "priority": 1 }, "node2": { "priority": 10 }, "node3": { "priority": 20 } } },
        { "tag": "fs", "app": "gen", "type": "filesys", "children": ["mirror"],
          "servers": { "node1": { "state": "ISP", "priority": 1 }, "node2": { "priority": 10 }, "node3": { "priority": 20 } } },
        { "tag": "mirror", "app": "scsi", "type": "netraid",
          "servers": { "node1": { "state": "ISP", "priority": 1, "kit_state": "ISP" },
                       "node2": { "priority": 10, "kit_state": "InSync" }, "node3": { "priority": 20, "kit_state": "InSync" } } },
        { "tag": "ip", "app": "comm", "type": "ip",
          "servers": { "node1": { "state": "ISP", "priority": 1 }, "node2": { "priority": 10 }, "node3": { "priority": 20 } } },
        { "tag": "r1", "app": "gen", "type": "app", "children": ["c"],
          "servers": { "node1": { "state": "ISP" }, "node2": { "priority": 10 } } },
        { "tag": "r2", "app": "gen", "type": "app", "children": ["c"],
          "servers": { "node1": { "state": "ISP" }, "node2": { "priority": 10 } } },
        { "tag": "c", "app": "gen", "type": "filesys",
          "servers": { "node1": { "state": "ISP" }, "node2": { "priority": 10 } } },
        { "tag": "billing", "app": "gen", "type": "app",
          "servers": { "node1": { "state": "ISP" }, "node2": { "priority": 10, "fail": true } } },
        { "tag": "lonely", "app": "comm", "type": "ip", "servers": { "node3": { "state": "ISP" } } },
        { "key": "named", "tag": "dir/with/slashes", "app": "gen", "type": "nfs",
          "servers": { "node1": { "state": "ISP" }, "node2": { "tag": "dir/other", "priority": 10 } } } ],
      "commpaths": [
        { "servers": ["node1", "node2"], "ips": ["10.0.0.1", "10.0.0.2"], "priority": 1 },
        { "servers": ["node1", "node3"], "ips": ["10.0.0.1", "10.0.0.3"], "priority": 1 },
        { "servers": ["node2", "node3"], "ips": ["10.9.0.2", "10.0.0.3"], "priority": 2, "one_way": true } ]
    })");
}

}  // namespace qvsim::test
