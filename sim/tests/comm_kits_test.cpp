// The network kits' data (sim/kits/comm-*.json) on the demo cluster: defaults and choices that
// follow the query values, the refusals and warnings of validate-all, and what create and extend
// leave in the resources' properties.
#include "api/common.hpp"
#include "model/scenario.hpp"
#include "simulator.hpp"

#include "demo_cluster.hpp"

#include <gtest/gtest.h>

namespace qvsim {
namespace {

using nlohmann::json;

// Checks the answers that the network kits give while a resource is set up, and the properties it
// ends up with. The first two tests run tables of cases against node1: default and choices
// queries, then validate-all requests. The third creates a resource on one server, extends it to
// another and reads both copies back with properties. The calls and the draining of streams come
// from DemoClusterTest, and the expected texts depend on the addresses, interfaces and tags of its
// demo cluster.
class CommKitsTest : public test::DemoClusterTest {
protected:
    // Returns the kit properties of a resource on one node, or null when the node does not answer
    // 200. A missing resource then fails the comparison in the test instead of throwing while a
    // refusal is searched for kit_properties.
    json properties(std::size_t node, const std::string& tag) {
        auto res = call(node, "GET", "/api/resource/" + tag + "?kit_properties=all");
        return res.status == 200 ? json::parse(res.body)["kit_properties"] : json(nullptr);
    }
};

TEST_F(CommKitsTest, TemplateAnswersFollowTheQueryValues) {
    struct Case {
        std::string target;  // after /api/resource-template/comm/
        int status;
        json answer;  // the whole answer, or for a refusal a text its message holds
    } cases[] = {
        // IP address: the netmask and the interfaces follow the address.
        {"ip/create/parameter/netmask/default?ipaddr=10.1.2.80", 200, {{"default", "255.255.255.0"}}},
        {"ip/create/parameter/netmask/default?ipaddr=10.1.7.8", 200, {{"default", "255.255.0.0"}}},
        {"ip/create/parameter/netmask/default?ipaddr=fd00:1:2::80", 200, {{"default", "ffff:ffff:ffff:ffff::"}}},
        {"ip/create/parameter/netmask/default?ipaddr=10.1.2.300", 500, "10.1.2.300: invalid IP address"},
        {"ip/create/parameter/netmask/choices?ipaddr=no-such-host", 500, "invalid IP address"},
        {"ip/create/parameter/device/choices?ipaddr=10.1.2.80&netmask=255.255.255.0", 200, {{"choices", {"eth0"}}}},
        {"ip/create/parameter/device/choices?ipaddr=192.168.50.80&netmask=255.255.255.0", 200, {{"choices", {"eth1"}}}},
        {"ip/create/parameter/device/choices?ipaddr=0.0.0.0", 200, {{"choices", {"eth0", "eth1"}}}},
        {"ip/create/parameter/device/choices?ipaddr=172.16.9.9&netmask=255.255.0.0", 200, {{"choices", json::array()}}},
        {"ip/create/parameter/device/default?ipaddr=192.168.50.80&netmask=255.255.255.0", 200, {{"default", "eth1"}}},
        {"ip/create/parameter/device/default?ipaddr=0.0.0.0", 200, {{"default", ""}}},
        {"ip/create/parameter/tag/default?ipaddr=10.1.2.50&netmask=255.255.255.0&device=eth0", 200,
         {{"default", "ip-10.1.2.50-2"}}},
        {"ip/create/parameter/tag/default?ipaddr=0.0.0.0&device=eth0", 200, {{"default", "ip-realip-eth0"}}},
        {"ip/extend/parameter/ipaddr/default?template_sys=node1&template_tag=ip-realip-eth1", 200,
         {{"default", "0.0.0.0"}}},
        {"ip/extend/parameter/ipaddr/default?template_sys=node1&template_tag=ip-10.1.2.55", 200,
         {{"default", "10.1.2.55"}}},
        // OCI virtual IP
        {"ocivip/create/parameter/device/choices?ipaddr=10.1.3.40", 200, {{"choices", {"ens3", "ens5"}}}},
        {"ocivip/create/parameter/device/choices?ipaddr=172.16.0.1", 200, {{"choices", json::array()}}},
        {"ocivip/create/parameter/device/choices?ipaddr=10.1.3.256", 400, "invalid IP address"},
        {"ocivip/extend/parameter/ipaddr/default?template_sys=node2&template_tag=ocivip-10.1.3.20", 200,
         {{"default", "10.1.3.20"}}},
        // Amazon EC2, Route 53, load balancer health check
        {"ec2/create/parameter/eip/choices", 200, {{"choices", {"203.0.113.10", "203.0.113.11", "203.0.113.12"}}}},
        {"ec2/create/parameter/tag/default?ec2_type=RouteTable&eip=&ip_resource=ip-10.1.2.55", 200,
         {{"default", "ec2-rt-ip-10.1.2.55"}}},
        {"route53/create/parameter/domain/choices", 200, {{"choices", {"qv-demo.example.com", "corp.example.net"}}}},
        {"route53/create/parameter/tag/default?hostname=shop", 200, {{"default", "route53-shop-2"}}},
        {"lbhc/create/parameter/tag/default?port=8080", 200, {{"default", "lbhc-8080"}}},
    };
    for (const auto& k : cases) {
        auto res = call(0, "GET", "/api/resource-template/comm/" + k.target);
        // The status stands in each row because the kits differ: a bad address gives 500 from ip
        // but 400 from ocivip.
        EXPECT_EQ(res.status, k.status) << k.target << ": " << res.body;
        auto answer = json::parse(res.body);
        // The JSON type of the expected value picks the check. A text is looked for inside the
        // message, so the rest of the wording is free; an object must equal the whole answer, so
        // an extra member would fail.
        if (k.answer.is_string())
            EXPECT_NE(answer["message"].get<std::string>().find(k.answer.get<std::string>()), std::string::npos)
                << k.target << ": " << res.body;
        else
            EXPECT_EQ(answer, k.answer) << k.target;
    }
    // The route table's IP resources are the node's IP address resources.
    auto ipResources = json::parse(call(0, "GET", "/api/resource-template/comm/ec2/create/parameter/ip_resource/choices").body);
    // Makes sure that a known resource is offered. The loop below would also pass on an empty
    // list, so it is not enough alone.
    EXPECT_NE(std::find(ipResources["choices"].begin(), ipResources["choices"].end(), "ip-realip-eth1"),
              ipResources["choices"].end());
    // The choices may hold no resource of another kit. The tags of the IP resources begin with
    // "ip-", which serves as the test here.
    for (const auto& tag : ipResources["choices"]) EXPECT_EQ(tag.get<std::string>().rfind("ip-", 0), 0u) << tag;
}

TEST_F(CommKitsTest, ValidationRefusesAndWarns) {
    // Each row sends a set of values and looks at one parameter. Rows come in pairs around a limit
    // where there is one: port 1023 is refused and 65535 accepted. "01024" is refused although its
    // number is in range, so the text is checked and not only the value. A netmask must be written
    // out, so "24" is refused.
    struct Case {
        const char* what;
        const char* kit;
        json body;
        const char* parameter;
        const char* refusal;  // the parameter's message, "" when valid
        const char* warning;  // a text of its warning, "" for none
    } cases[] = {
        {"virtual address", "ip", {{"ipaddr", "10.1.2.80"}, {"netmask", "255.255.255.0"}, {"device", "eth0"}}, "ipaddr", "", ""},
        {"part above 255", "ip", {{"ipaddr", "10.1.2.256"}, {"device", "eth0"}}, "ipaddr", "10.1.2.256: invalid IP address", ""},
        {"unresolved name", "ip", {{"ipaddr", "nohost"}, {"device", "eth0"}}, "ipaddr",
         "nohost: invalid IP address (the name does not resolve on node1)", ""},
        {"loopback", "ip", {{"ipaddr", "127.0.0.5"}, {"device", "eth0"}}, "ipaddr",
         "127.0.0.5: invalid IP address (loopback, multicast or broadcast)", ""},
        {"prefix length as netmask", "ip", {{"ipaddr", "10.1.2.80"}, {"netmask", "24"}, {"device", "eth0"}}, "netmask",
         "24: invalid netmask", ""},
        {"interface of another subnet", "ip", {{"ipaddr", "10.1.2.80"}, {"netmask", "255.255.255.0"}, {"device", "eth1"}},
         "device", "10.1.2.80 is not in the subnet of eth1 on node1.", ""},
        {"real IP", "ip", {{"ipaddr", "0.0.0.0"}, {"device", "eth1"}}, "device", "", ""},
        {"tag in use", "ip", {{"ipaddr", "10.1.2.50"}, {"device", "eth0"}, {"tag", "ip-10.1.2.50"}}, "tag",
         "Tag \"ip-10.1.2.50\" is already in use on node1.", ""},
        {"OCI address", "ocivip", {{"ipaddr", "10.1.3.40"}, {"device", "ens5"}}, "ipaddr", "", ""},
        {"OCI IPv6 address", "ocivip", {{"ipaddr", "fd00::1"}, {"device", "ens5"}}, "ipaddr", "fd00::1: invalid IP address", ""},
        {"EC2 Elastic IP taken elsewhere", "ec2",
         {{"ec2_type", "ElasticIP"}, {"device", "eth0"}, {"eip", "203.0.113.11"}}, "eip", "", "associated with another instance"},
        {"EC2 Elastic IP missing", "ec2", {{"ec2_type", "ElasticIP"}, {"device", "eth0"}, {"eip", ""}}, "eip",
         "The Elastic IP is required.", ""},
        {"EC2 route table", "ec2", {{"ec2_type", "RouteTable"}, {"ip_resource", "ip-10.1.2.55"}}, "ip_resource", "",
         "source/destination check"},
        {"EC2 route table without IP resource", "ec2", {{"ec2_type", "RouteTable"}, {"ip_resource", ""}}, "ip_resource",
         "The IP address resource is required.", ""},
        {"Route 53 existing record", "route53",
         {{"domain", "qv-demo.example.com"}, {"hostname", "www"}, {"ip_resource", "ip-10.1.2.55"}}, "hostname", "",
         "already holds an A record for www.qv-demo.example.com"},
        {"Route 53 host name", "route53", {{"domain", "qv-demo.example.com"}, {"hostname", "-web"}, {"ip_resource", "x"}},
         "hostname", "The host name -web may hold only letters, digits and -, and neither begin nor end with -.", ""},
        {"port 1023", "lbhc", {{"port", "1023"}}, "port", "Port 1023 is invalid (1024 - 65535).", ""},
        {"port with a leading zero", "lbhc", {{"port", "01024"}}, "port", "Port 01024 is invalid (1024 - 65535).", ""},
        {"port 65535", "lbhc", {{"port", "65535"}}, "port", "", ""},
        {"port in use", "lbhc", {{"port", "5000"}}, "port", "Port 5000 is already in use on node1.", ""},
        {"reply message", "lbhc", {{"port", "8080"}, {"reply_message", "up;rm"}}, "reply_message",
         "The reply message may not hold any of ; | & ` ( ) $ < > * ? { } [ ] ! ' \" \\", ""},
    };
    // The bodies hold only the values a case needs. Parameters left out, such as the tag in most
    // rows, must not cause a refusal of their own, or the status check would fail.
    for (const auto& k : cases) {
        auto res = call(0, "POST", std::string("/api/resource-template/comm/") + k.kit + "/create/parameter/validate-all", k.body);
        auto answer = json::parse(res.body);
        const auto& p = answer["parameters"][k.parameter];
        EXPECT_EQ(p["message"], k.refusal) << k.what << ": " << res.body;
        EXPECT_EQ(res.status, *k.refusal ? 400 : 200) << k.what;
        // The member warning may be absent, so value() supplies an empty text. A row that expects
        // no warning accepts both forms.
        std::string warning = p.value("warning", "");
        if (*k.warning)
            EXPECT_NE(warning.find(k.warning), std::string::npos) << k.what << ": " << res.body;
        else
            EXPECT_EQ(warning, "") << k.what;
    }
}

TEST_F(CommKitsTest, RealIpCreatedAndExtendedTakesEachServersOwnAddress) {
    json create = {{"action", "create"}, {"validate_parameters", true},
                   {"resource_template", {{"application", "comm"}, {"resource", "ip"}, {"ipaddr", "0.0.0.0"},
                                          {"device", "eth0"}, {"tag", "ip-realip-eth0"}, {"switchback", "INTELLIGENT"}}}};
    auto created = drain(call(0, "POST", "/api/resource", create));
    // ASSERT, because the properties read next mean nothing if the create failed. The result is in
    // the trailer of the stream, so the text has to be drained first.
    ASSERT_NE(created.find("Qvapi-Status-Code: 0"), std::string::npos) << created;
    auto onNode1 = properties(0, "ip-realip-eth0");
    EXPECT_EQ(onNode1["ipaddr"], "10.1.2.11");
    EXPECT_EQ(onNode1["ip_type"], "realip");
    EXPECT_EQ(onNode1["subnet"], "10.1.2.0/24");
    EXPECT_EQ(onNode1["ping_list"], json::array());

    json extend = {{"action", "extend"}, {"validate_parameters", false},
                   {"hierarchy_template", {{"template_sys", "node1"}, {"switchback", "INTELLIGENT"},
                                           {"template_priority", 1}, {"target_priority", 10},
                                           {"resource_templates", {{{"template_tag", "ip-realip-eth0"},
                                                                    {"tag", "ip-realip-eth0"},
                                                                    {"ipaddr", "0.0.0.0"},
                                                                    {"device", "eth0"}}}}}}};
    auto extended = drain(call(1, "POST", "/api/resource-hierarchy", extend));
    ASSERT_NE(extended.find("Qvapi-Status-Code: 0"), std::string::npos) << extended;
    EXPECT_EQ(properties(1, "ip-realip-eth0")["ipaddr"], "10.1.2.12");
    EXPECT_EQ(properties(0, "ip-realip-eth0")["ipaddr"], "10.1.2.11") << "the template keeps its own";
}

}  // namespace
}  // namespace qvsim
