/*
 * Turns the command line into an Options value and holds the help text. parseOptions() first walks
 * the arguments, checking numbers through toInt(), and then checks the combination of options as a
 * whole. A mistake throws std::invalid_argument with text meant for the user, so a returned value
 * has passed these checks unless help was asked for.
 */
#include "options.hpp"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace qvsim {

namespace {
// Accepts the value only if the entire string is a number within min and max, both included.
// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused; "50x" fails
// because end stops before the x, and an overflowing number sets ec.
int toInt(const std::string& name, const std::string& value, int min, int max) {
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < min || n > max)
        throw std::invalid_argument(name + " needs a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + value + "\"");
    return n;
}
}  // namespace

// The defaults quoted here repeat the initial values in Options, so the two must be changed
// together.
const char* usageText() {
    return R"(Usage: qvsim [options]

Simulates a Quorvane cluster: node K of the scenario answers the node REST API on 127.0.0.K.

Cluster:
  --scenario FILE        scenario file (JSON) describing the cluster (see sim/README.md)
  --generate N,M,D       instead of a file: N nodes, M hierarchies, each D resources deep
  --write-scenario FILE  write the scenario in use (e.g. a generated one) to FILE and exit

Nodes:
  --port N               backend port of every node (default 5000)
  --http                 plain HTTP instead of HTTPS
  --cert-dir DIR         TLS certificate DIR/node.pem and key DIR/node-key.pem
                         (made by scripts/make-certs.sh DIR node1 node2 ...)
  --cert FILE --key FILE TLS certificate chain and key, PEM (instead of --cert-dir)
  --step-ms N            delay between the lines of streamed operations (default 150)
  --token-ttl S          lifetime of sign-in tokens in seconds (default 3600)
  --threads N            worker threads (default 2)

Tests:
  --control-port N       serve the control interface (plain HTTP, JSON) on 127.0.0.1:N

Other:
  --verbose              one line per request on standard error
  --help                 this text
)";
}

// Later options overwrite earlier ones, so --cert after --cert-dir replaces only the certificate
// path and keeps the key from the directory.
Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        auto eq = arg.find('=');
        // Splits "--port=8080" into "--port" and "8080". Only the first equals sign counts, so the
        // value may contain more.
        bool inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Fetches the option's value. Without an inline one it advances i, so that the loop
        // doesn't read the value as an option; it must therefore be called once at most per
        // option.
        auto need = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--scenario") o.scenarioFile = need();
        else if (arg == "--generate") o.generate = need();
        else if (arg == "--write-scenario") o.writeScenario = need();
        else if (arg == "--port") o.port = static_cast<unsigned short>(toInt(arg, need(), 1, 65535));
        else if (arg == "--http") o.plainHttp = true;
        else if (arg == "--cert-dir") {
            auto dir = need();
            o.certFile = dir + "/node.pem";
            o.keyFile = dir + "/node-key.pem";
        } else if (arg == "--cert") o.certFile = need();
        else if (arg == "--key") o.keyFile = need();
        else if (arg == "--control-port") o.controlPort = static_cast<unsigned short>(toInt(arg, need(), 1, 65535));
        else if (arg == "--step-ms") o.stepMs = toInt(arg, need(), 0, 60000);
        else if (arg == "--token-ttl") o.tokenTtl = toInt(arg, need(), 1, 365 * 86400);
        else if (arg == "--threads") o.threads = toInt(arg, need(), 1, 64);
        else if (arg == "--verbose") o.verbose = true;
        else throw std::invalid_argument("unknown option " + arg);
    }
    // Returns before the checks below, so --help works without a scenario or certificates. Unknown
    // options have already thrown by then.
    if (o.help) return o;
    if (o.generate) {
        // For "5,200,3" the commas are at 1 and 5, giving "5", "200" and "3". With fewer than two
        // commas c2 is npos; a fourth part stays in the last piece, "3,1", which toInt() refuses.
        // Only the checks matter here: the numbers are dropped and the string is kept.
        auto& g = *o.generate;
        auto c1 = g.find(','), c2 = c1 == std::string::npos ? c1 : g.find(',', c1 + 1);
        if (c2 == std::string::npos) throw std::invalid_argument("--generate needs N,M,D, e.g. 5,200,3");
        toInt("--generate N", g.substr(0, c1), 1, 250);
        toInt("--generate M", g.substr(c1 + 1, c2 - c1 - 1), 0, 100000);
        toInt("--generate D", g.substr(c2 + 1), 1, 100);
    }
    // The two sides are equal exactly when both options are given or neither is.
    if (o.scenarioFile.empty() == !o.generate.has_value())
        throw std::invalid_argument("give exactly one of --scenario FILE and --generate N,M,D");
    // Writing a scenario needs no certificate, since that run ends without serving.
    if (!o.plainHttp && o.writeScenario.empty() && (o.certFile.empty() || o.keyFile.empty()))
        throw std::invalid_argument("HTTPS needs --cert-dir DIR (or --cert and --key); or give --http");
    return o;
}

}  // namespace qvsim
