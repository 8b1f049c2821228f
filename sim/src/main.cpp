// qvsim: a simulated Quorvane cluster on loopback addresses, for the demo and the tests.
#include "control/control_api.hpp"
#include "model/scenario.hpp"
#include "net/node_endpoint.hpp"
#include "net/server.hpp"
#include "options.hpp"
#include "simulator.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

using namespace qvsim;

namespace {

// Without --generate the scenario comes from the named file. Otherwise the option must be three
// integers parted by commas: "5,200,3" gives n=5, m=200, d=3.
nlohmann::json scenarioFrom(const Options& o) {
    if (!o.generate) return readScenarioFile(o.scenarioFile);
    int n = 0, m = 0, d = 0;
    char c1 = 0, c2 = 0;
    std::istringstream in(*o.generate);
    // The eof test rejects anything after the third number: reading the last 3 of "5,200,3" runs
    // into the end of the text, while "5,200,3x", or even a trailing space, does not.
    if (!(in >> n >> c1 >> m >> c2 >> d) || c1 != ',' || c2 != ',' || !in.eof())
        throw ScenarioError("--generate needs N,M,D, e.g. 5,200,3");
    return generateScenario(n, m, d);
}

}  // namespace

// Exit status 2 means the command line was rejected, 1 that something failed later, 0 a normal
// end.
int main(int argc, char** argv) {
    Options o;
    try {
        o = parseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "qvsim: " << e.what() << "\n\n" << usageText();
        return 2;
    }
    if (o.help) {
        std::cout << usageText();
        return 0;
    }
    try {
        auto scenario = scenarioFrom(o);
        if (!o.writeScenario.empty()) {
            loadScenario(scenario);  // check it before writing
            std::ofstream out(o.writeScenario);
            out << scenario.dump(2) << "\n";
            if (!out) throw ScenarioError("cannot write " + o.writeScenario);
            std::cout << "qvsim: scenario written to " << o.writeScenario << std::endl;
            return 0;
        }
        Simulator sim(std::move(scenario),
                      {std::chrono::milliseconds(o.stepMs), std::chrono::seconds(o.tokenTtl)});
        boost::asio::io_context ioc(o.threads);
        std::unique_ptr<boost::asio::ssl::context> tls;
        // Stays null with plain HTTP, and the node listeners are then handed that null instead of
        // a context.
        if (!o.plainHttp) tls = makeServerTls(o.certFile, o.keyFile);

        // Puts the address and port into the error, because the text of the system error code
        // names neither of them.
        auto listenOrExplain = [&](const std::string& address, unsigned short port,
                                   std::shared_ptr<Endpoint> ep, boost::asio::ssl::context* ctx) {
            try {
                listen(ioc, address, port, std::move(ep), ctx, o.verbose);
            } catch (const boost::system::system_error& e) {
                throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " +
                                         e.code().message());
            }
        };
        std::string scheme = o.plainHttp ? "http" : "https";
        for (std::size_t i = 0; i < sim.nodeCount(); ++i) {
            listenOrExplain(sim.nodeAddresses()[i], o.port, std::make_shared<NodeEndpoint>(sim, i), tls.get());
            std::cout << "qvsim: " << sim.nodeNames()[i] << " at " << scheme << "://" << sim.nodeAddresses()[i]
                      << ":" << o.port << "/api" << "\n";
        }
        // Bound to loopback and given no TLS context, whichever scheme the nodes use.
        if (o.controlPort) {
            listenOrExplain("127.0.0.1", *o.controlPort, std::make_shared<ControlEndpoint>(sim), nullptr);
            std::cout << "qvsim: control interface at http://127.0.0.1:" << *o.controlPort << "\n";
        }
        // Printed once every listen call has returned; endl also flushes the address lines above,
        // which end in a plain newline.
        std::cout << "qvsim: ready" << std::endl;

        boost::asio::signal_set signals(ioc, SIGINT, SIGTERM);
        signals.async_wait([&](auto, int) { ioc.stop(); });
        std::vector<std::thread> workers;
        // Counts from 1 because the main thread runs the loop too: 4 threads mean 3 workers, 1
        // means none.
        for (int t = 1; t < o.threads; ++t) workers.emplace_back([&] { ioc.run(); });
        ioc.run();
        // The workers use ioc and the simulator in this frame, so they must end before it is left.
        for (auto& w : workers) w.join();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "qvsim: " << e.what() << std::endl;
        return 1;
    }
}
